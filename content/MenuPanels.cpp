/*
 * Adds three overlays to the game flow: the how-to-play steps, the options and the pause panel.
 * The start screen and the menu canvas must already be in the FlowRefs, because the how-to-play
 * and options parts look up their opening buttons on the start screen. Each panel carries its own
 * behaviour, and its buttons reach that behaviour through menu::call. The pause part writes its
 * objects back into the FlowRefs, where the later wiring of the round flow picks them up. Most
 * elements get two placements, one for the phone on its side and one for it upright.
 */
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
// The order is the reading order: the index of a step decides its cell in the panel, so moving an
// entry moves its row.
constexpr HowToStep kSteps[4] = {
    {"Draw", "howto_draw", "Hold a finger on the screen to draw the bow, lift it to shoot. A longer draw hits harder."},
    {"Aim", "howto_aim", "Aim by turning the phone: the view follows it all the way round the tower."},
    {"Arrows", "howto_arrows", "Fire arrows set enemies ablaze; oil arrows spill oil that slows them and can burn."},
    {"Upgrades", "howto_upgrades", "Between rounds, spend gold on stronger and faster shots, walls, repairs and arrows."},
};

// Needs flow.screens as the parent and flow.startScreen for the opening button.
void buildHowToPlay(Scene& scene, FlowRefs& flow) {
    // On its side the four steps stand in two columns of two, upright one above the other.
    GameObject& panel = menu::element(scene, "HowToPlay", *flow.screens, {0.5f, 0.5f}, {1800, 880});
    panel.getComponent<RectTransform>()->inPortrait({0.5f, 0.5f}, {940, 1560});
    menu::backdrop(panel, menu::kPanel);
    auto& how = panel.addComponent<HowToPlay>();
    how.startScreen = flow.startScreen;
    how.HowToPlayObj = &panel;
    menu::text(scene, "Title", panel, "How to play", 100, {0.5f, 1}, {900, 130}, {0, -30}, FontFace::Title).color =
        menu::kGold;
    for (int i = 0; i < 4; ++i) {
        // Even steps go left and odd ones right, the first two in the upper line: step 2 lands at
        // (-440, -440), below step 0. Columns 880 apart with rows 860 wide leave 20 between them.
        GameObject& row = menu::element(scene, kSteps[i].name, panel, {0.5f, 1}, {860, 240},
                                        {i % 2 == 0 ? -440.0f : 440.0f, i < 2 ? -180.0f : -440.0f});
        // Upright rows are 250 high and 270 apart, so 20 stays free between them: step 0 sits at
        // -190, step 3 at -1000.
        row.getComponent<RectTransform>()->inPortrait({0.5f, 1}, {900, 250}, {0, -190.0f - 270.0f * static_cast<float>(i)});
        menu::backdrop(row, {1, 1, 1, 0.06f}, 18);
        // Picture and text share the row: 10 + 240 + 590 + 10 is 850 of its 860 units, so a wider
        // picture has to take its width from the text.
        GameObject& picture = menu::element(scene, "Picture", row, {0, 0.5f}, {240, 135}, {10, 0});
        auto& img = picture.addComponent<Image>();
        img.sprite = kSteps[i].picture;
        img.raycastTarget = false;
        Text& t = menu::text(scene, "Text", row, kSteps[i].line, 42, {1, 0.5f}, {590, 220}, {-10, 0});
        t.align = TextAlign::Left;
    }
    menu::button(scene, "BackButton", panel, "Back", {0.5f, 0}, {340, 140}, {0, 30},
                 menu::call(how, &HowToPlay::ExitHowToPlay), 66);
    panel.setActive(false);
    // A start screen without a button of this name is accepted; the panel then just gets no opener
    // here.
    if (GameObject* b = flow.startScreen->find("HowToPlayButton"))
        b->getComponent<Button>()->addListener(menu::call(how, &HowToPlay::EnterHowToPlay));
}

/// A toggle of the options panel, the `row`-th from the top of the toggles: a wooden button with
/// its name on the left and, when it has one, its state ("On", "Off") on the right. Returns the
/// text that shows the state.
GameObject& toggle(Scene& scene, GameObject& panel, const char* name, const char* label, bool withState, int row,
                   std::function<void()> onPress) {
    const auto r = static_cast<float>(row);
    // The button gets no text of its own, since the caption below needs its own alignment. Rows
    // step by 150 for a height of 120, so row 2 is at -490; upright they step by 170 for 140,
    // which puts row 2 at -1030. Both leave 30 between buttons.
    GameObject& b = menu::button(scene, name, panel, "", {0.5f, 1}, {700, 120}, {420, -190 - 150 * r}, std::move(onPress));
    b.getComponent<RectTransform>()->inPortrait({0.5f, 1}, {700, 140}, {0, -690 - 170 * r});
    GameObject& l = scene.createObject("Label", &b);
    l.addComponent<RectTransform>().stretch(8);
    auto& t = l.addComponent<Text>();
    t.text = label;
    t.fontSize = 56;
    t.font = FontFace::Title;
    // Without a separate state the caption is the state text, so the caller gets the whole caption
    // to rewrite, as with "Aim: Motion".
    if (!withState) return l;
    t.align = TextAlign::Left;
    // The caption ends at 36 + 440 = 476 and the state begins at 700 - 36 - 180 = 484, which
    // leaves 8 units between them.
    l.getComponent<RectTransform>()->place({0, 0.5f}, {440, 110}, {36, 0});   // clear of the state
    Text& state = menu::text(scene, "State", b, "Off", 56, {1, 0.5f}, {180, 110}, {-36, 0}, FontFace::Title);
    state.align = TextAlign::Right;
    state.color = menu::kGold;
    return state.gameObject();
}

/// The aim, vibration and reduce-motion toggles, one above the other.
void buildToggles(Scene& scene, GameObject& panel, Options& options) {
    options.aimText = &toggle(scene, panel, "AimToggle", "Aim: Motion", false, 0, menu::call(options, &Options::ToggleAim));
    options.vibrationText = &toggle(scene, panel, "VibrationToggle", "Vibration", true, 1,
                                    menu::call(options, &Options::ToggleVibration));
    options.reduceMotionText = &toggle(scene, panel, "ReduceMotionToggle", "Reduce motion", true, 2,
                                       menu::call(options, &Options::ToggleReduceMotion));
}

// The panel itself comes from the castle scene; without it nothing is built and the start screen's
// options button gets no handler. Whether the panel is active is left as it was.
void buildOptions(Scene& scene, CastleRefs& refs, FlowRefs& flow) {
    if (!refs.options) return;
    GameObject& panel = *refs.options;
    auto& options = panel.addComponent<Options>();
    options.startScreen = flow.startScreen;
    options.optionsObj = &panel;
    // On its side two columns: the volume and the graphics quality on the left, the toggles on
    // the right; upright one column. The back and credits buttons side by side at the bottom.
    if (auto* rt = panel.getComponent<RectTransform>()) {
        rt->sizeDelta = {1700, 860};
        rt->inPortrait({0.5f, 0.5f}, {900, 1500});
    }
    buildToggles(scene, panel, options);
    // Back and credits are 340 wide and centred at -190 and 190, so they keep 40 units between
    // them in both orientations.
    menu::button(scene, "BackButton", panel, "Back", {0.5f, 0}, {340, 130}, {-190, 30},
                 menu::call(options, &Options::ExitOptions), 66)
        .getComponent<RectTransform>()
        ->inPortrait({0.5f, 0}, {340, 140}, {-190, 30});
    buildCreditsPanel(scene, panel);
    // Looked up only after buildCreditsPanel has run, so that a button it adds to the panel is
    // found and moved beside the back button.
    if (GameObject* credits = panel.find("CreditsButton"))
        credits->getComponent<RectTransform>()->place({0.5f, 0}, {340, 130}, {190, 30}).inPortrait({0.5f, 0}, {340, 140}, {190, 30});
    if (GameObject* b = flow.startScreen->find("OptionsButton"))
        b->getComponent<Button>()->addListener(menu::call(options, &Options::EnterOptions));
}

// Hangs the controls and the panel on the play screen's canvas, not on the menu canvas. Without
// that canvas the three pause entries of the FlowRefs stay null.
void buildPause(Scene& scene, CastleRefs& refs, FlowRefs& flow) {
    if (!refs.canvas) return;
    // On its side below the gold counter; upright in the top left corner, beside the counters.
    GameObject& controls = menu::element(scene, "PauseControls", *refs.canvas, {0, 1}, {200, 200}, {30, -115});
    controls.getComponent<RectTransform>()->inPortrait({0, 1}, {150, 150}, {30, -30});
    GameObject& button = menu::element(scene, "PauseButton", controls, {0.5f, 0.5f}, {150, 150});
    auto& img = button.addComponent<Image>();
    img.sprite = "pause";
    button.addComponent<Button>().shortcut = "escape";   // Escape on a keyboard

    GameObject& panel = menu::element(scene, "PausePanel", *refs.canvas, {0.5f, 0.5f}, {0, 0});
    panel.getComponent<RectTransform>()->stretch().fullBleed = true;
    panel.addComponent<Image>().color = {0, 0, 0, 0.55f};
    // The whole dark area is a button, so a press outside the box counts as well. The box's
    // backdrop catches no touches and does not shield this button. White as the pressed colour
    // keeps the darkening from changing under a finger.
    auto& catcher = panel.addComponent<Button>();
    catcher.pressedColor = Color::white();
    // The behaviour sits on the panel that is hidden below. The pause button still reaches it,
    // because menu::call asks only whether the target exists, not whether it is active.
    auto& pause = panel.addComponent<Pause>();
    pause.pauseMenu = &panel;
    pause.pauseObj = &button;
    pause.mainCam = refs.mainCamera;
    pause.tower = refs.tower;
    catcher.addListener(menu::call(pause, &Pause::pausePanel));
    button.getComponent<Button>()->addListener(menu::call(pause, &Pause::pauseActive));

    GameObject& box = menu::element(scene, "Box", panel, {0.5f, 0.5f}, {700, 620});
    menu::backdrop(box, menu::kPanel);
    menu::text(scene, "Title", box, "Paused", 110, {0.5f, 1}, {600, 150}, {0, -40}, FontFace::Title).color = menu::kGold;
    menu::button(scene, "ResumeButton", box, "Resume", {0.5f, 0.5f}, {460, 140}, {0, -20},
                 menu::call(pause, &Pause::unpause), 80);
    menu::button(scene, "QuitButton", box, "Quit the game", {0.5f, 0.5f}, {460, 140}, {0, -200},
                 menu::call(pause, &Pause::quit), 64);
    panel.setActive(false);
    controls.setActive(false);   // shown while a round is played
    // wireGameFlow hands these out: the controls go to the game start and the spawn controller,
    // the panel itself to the end of a round and the game over, although both kinds of receiver
    // call theirs pauseMenu.
    flow.pauseControls = &controls;
    flow.pauseButton = &button;
    flow.pausePanel = &panel;
}

}  // namespace

// Must run after buildStartScreen and before wireGameFlow. The three parts do not depend on each
// other, so one that returns early does not stop the rest.
void buildMenuPanels(Engine& engine, CastleRefs& refs, FlowRefs& flow) {
    Scene& scene = engine.scene();
    buildHowToPlay(scene, flow);
    buildOptions(scene, refs, flow);
    buildPause(scene, refs, flow);
}

}  // namespace bk
