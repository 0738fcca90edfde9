#include "content/CastleScene.h"
#include "content/Credits.h"
#include "content/FlowScreens.h"
#include "content/MenuParts.h"
#include "game/flow/HowToPlay.h"
#include "game/flow/Options.h"
#include "game/flow/Pause.h"
#include "platform/engine/Engine.h"

namespace bk {

namespace {

struct HowToStep {
    const char* name;
    const char* picture;   ///< assets/pictures/NAME.png, made from the game's own scene
    const char* line;
};
constexpr HowToStep kSteps[4] = {
    {"Draw", "howto_draw", "Hold a finger on the screen to draw the bow, lift it to shoot. A longer draw hits harder."},
    {"Aim", "howto_aim", "Aim by turning the phone: the view follows it all the way round the tower."},
    {"Arrows", "howto_arrows", "Fire arrows set enemies ablaze; oil arrows spill oil that slows them and can burn."},
    {"Upgrades", "howto_upgrades", "Between rounds, spend gold on stronger and faster shots, walls, repairs and arrows."},
};

void buildHowToPlay(Scene& scene, FlowRefs& flow) {
    GameObject& panel = menu::element(scene, "HowToPlay", *flow.screens, {0.5f, 0.5f}, {1040, 1040});
    menu::backdrop(panel, menu::kPanel);
    auto& how = panel.addComponent<HowToPlay>();
    how.startScreen = flow.startScreen;
    how.HowToPlayObj = &panel;
    menu::text(scene, "Title", panel, "How to play", 100, {0.5f, 1}, {900, 130}, {0, -85}, FontFace::Title).color =
        menu::kGold;
    for (int i = 0; i < 4; ++i) {
        GameObject& row = menu::element(scene, kSteps[i].name, panel, {0.5f, 1}, {960, 150},
                                        {0, -230.0f - 165.0f * static_cast<float>(i)});
        menu::backdrop(row, {1, 1, 1, 0.06f}, 18);
        GameObject& picture = menu::element(scene, "Picture", row, {0, 0.5f}, {240, 135}, {10, 0});
        auto& img = picture.addComponent<Image>();
        img.sprite = kSteps[i].picture;
        img.raycastTarget = false;
        Text& t = menu::text(scene, "Text", row, kSteps[i].line, 42, {0, 0.5f}, {690, 150}, {265, 0});
        t.align = TextAlign::Left;
    }
    menu::button(scene, "BackButton", panel, "Back", {0.5f, 0}, {340, 120}, {0, 40},
                 menu::call(how, &HowToPlay::ExitHowToPlay), 66);
    panel.setActive(false);
    if (GameObject* b = flow.startScreen->find("HowToPlayButton"))
        b->getComponent<Button>()->addListener(menu::call(how, &HowToPlay::EnterHowToPlay));
}

/// A toggle of the options panel: a wooden button with its name on the left and, when it has
/// one, its state ("On", "Off") on the right. Returns the text that shows the state.
GameObject& toggle(Scene& scene, GameObject& panel, const char* name, const char* label, bool withState, float y,
                   std::function<void()> onPress) {
    GameObject& b = menu::button(scene, name, panel, "", {0.5f, 0}, {640, 110}, {0, y}, std::move(onPress));
    GameObject& l = scene.createObject("Label", &b);
    l.addComponent<RectTransform>().stretch(8);
    auto& t = l.addComponent<Text>();
    t.text = label;
    t.fontSize = 56;
    t.font = FontFace::Title;
    if (!withState) return l;
    t.align = TextAlign::Left;
    l.getComponent<RectTransform>()->stretch(36);
    Text& state = menu::text(scene, "State", b, "Off", 56, {1, 0.5f}, {180, 110}, {-36, 0}, FontFace::Title);
    state.align = TextAlign::Right;
    state.color = menu::kGold;
    return state.gameObject();
}

/// The aim, vibration and reduce-motion toggles, one above the other over the back button.
void buildToggles(Scene& scene, GameObject& panel, Options& options) {
    options.aimText = &toggle(scene, panel, "AimToggle", "Aim: Motion", false, 460,
                              menu::call(options, &Options::ToggleAim));
    options.vibrationText = &toggle(scene, panel, "VibrationToggle", "Vibration", true, 330,
                                    menu::call(options, &Options::ToggleVibration));
    options.reduceMotionText = &toggle(scene, panel, "ReduceMotionToggle", "Reduce motion", true, 200,
                                       menu::call(options, &Options::ToggleReduceMotion));
}

void buildOptions(Scene& scene, CastleRefs& refs, FlowRefs& flow) {
    if (!refs.options) return;
    GameObject& panel = *refs.options;
    auto& options = panel.addComponent<Options>();
    options.startScreen = flow.startScreen;
    options.optionsObj = &panel;
    // Taller than the slider needs: below the slider go the graphics quality's label and buttons,
    // then the three toggles above the back button. What sits round the panel's middle moves up by
    // half the toggles' height, keeping its place under the title.
    constexpr float kTogglesHeight = 380;
    if (auto* rt = panel.getComponent<RectTransform>()) rt->sizeDelta = {860, 940 + kTogglesHeight};
    for (GameObject* c : panel.children())
        if (auto* rt = c->getComponent<RectTransform>(); rt && rt->anchorMin == Vector2{0.5f, 0.5f})
            rt->anchoredPosition.y += kTogglesHeight / 2;
    buildToggles(scene, panel, options);
    menu::button(scene, "BackButton", panel, "Back", {0.5f, 0}, {340, 120}, {0, 50},
                 menu::call(options, &Options::ExitOptions), 66);
    buildCreditsPanel(scene, panel);
    if (GameObject* b = flow.startScreen->find("OptionsButton"))
        b->getComponent<Button>()->addListener(menu::call(options, &Options::EnterOptions));
}

void buildPause(Scene& scene, CastleRefs& refs, FlowRefs& flow) {
    if (!refs.canvas) return;
    GameObject& controls = menu::element(scene, "PauseControls", *refs.canvas, {0, 1}, {200, 200}, {130, -130});
    GameObject& button = menu::element(scene, "PauseButton", controls, {0.5f, 0.5f}, {150, 150});
    auto& img = button.addComponent<Image>();
    img.sprite = "pause";
    button.addComponent<Button>().shortcut = "escape";   // Escape on a keyboard

    GameObject& panel = menu::element(scene, "PausePanel", *refs.canvas, {0.5f, 0.5f}, {0, 0});
    panel.getComponent<RectTransform>()->stretch();
    panel.addComponent<Image>().color = {0, 0, 0, 0.55f};
    auto& catcher = panel.addComponent<Button>();
    catcher.pressedColor = Color::white();
    auto& pause = panel.addComponent<Pause>();
    pause.pauseMenu = &panel;
    pause.pauseObj = &button;
    pause.mainCam = refs.mainCamera;
    pause.tower = refs.tower;
    catcher.addListener(menu::call(pause, &Pause::pausePanel));
    button.getComponent<Button>()->addListener(menu::call(pause, &Pause::pauseActive));

    GameObject& box = menu::element(scene, "Box", panel, {0.5f, 0.5f}, {700, 620});
    menu::backdrop(box, menu::kPanel);
    menu::text(scene, "Title", box, "Paused", 110, {0.5f, 1}, {600, 150}, {0, -110}, FontFace::Title).color = menu::kGold;
    menu::button(scene, "ResumeButton", box, "Resume", {0.5f, 0.5f}, {460, 140}, {0, -10},
                 menu::call(pause, &Pause::unpause), 80);
    menu::button(scene, "QuitButton", box, "Quit the game", {0.5f, 0.5f}, {460, 140}, {0, -190},
                 menu::call(pause, &Pause::quit), 64);
    panel.setActive(false);
    controls.setActive(false);   // shown while a round is played
    flow.pauseControls = &controls;
    flow.pauseButton = &button;
    flow.pausePanel = &panel;
}

}  // namespace

void buildMenuPanels(Engine& engine, CastleRefs& refs, FlowRefs& flow) {
    Scene& scene = engine.scene();
    buildHowToPlay(scene, flow);
    buildOptions(scene, refs, flow);
    buildPause(scene, refs, flow);
}

}  // namespace bk
