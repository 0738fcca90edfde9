#include "content/BowModels.h"
#include "content/CastleScene.h"
#include "content/FlowScreens.h"
#include "content/MenuParts.h"
#include "game/flow/BowStartDisplay.h"
#include "game/flow/StartCamMovement.h"
#include "game/flow/StartGame.h"
#include "game/flow/quitButton.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"

namespace bk {

// The store screen declares this same function for itself and links to the definition below, so a
// changed signature must be changed in both places.
GameObject& displayBow(Scene& scene, GameObject& parent, const char* name, BowKind kind);

GameObject& displayBow(Scene& scene, GameObject& parent, const char* name, BowKind kind) {
    GameObject& model = scene.createObject(name, &parent);
    auto& body = model.addComponent<MeshRenderer>();
    body.castShadows = false;
    GameObject& string = scene.createObject("String", &model);
    auto& s = string.addComponent<MeshRenderer>();
    s.castShadows = false;
    model.setActive(false);
    // One bow of the five is shown at a time; each is made when first shown.
    model.buildWhenActive([kind, body = Ref<MeshRenderer>(&body), s = Ref<MeshRenderer>(&s)](GameObject&) {
        // This runs later, when the model is first shown, so both renderers are held by Ref and
        // tested before use.
        if (body) body->mesh = bowBodyMesh(kind);
        if (s) s->mesh = bowStringMesh(kind, false);
    });
    return model;
}

namespace {
// Index i means the same bow here, in kModelNames, in the display's fields and in flow.startBows;
// the store's lists follow the same order.
constexpr BowKind kKinds[5] = {BowKind::Default, BowKind::DarkWood, BowKind::Crossbow, BowKind::Banana, BowKind::Branch};
constexpr const char* kModelNames[5] = {"bowDefault", "bow1", "bow2", "bow3", "bowBranch"};
}  // namespace

void buildStartScreen(Engine& engine, CastleRefs& refs, FlowRefs& flow) {
    Scene& scene = engine.scene();

    // The start camera circles the castle from the start point until the start button is pressed.
    GameObject& cam = castleCamera(scene, "StartCamera", StartCamMovement::kStartPoint);
    auto& move = cam.addComponent<StartCamMovement>();
    move.Bows = refs.bows;
    move.Cams = refs.aimRig;

    GameObject& root = menu::canvas(scene, "StartMenu", 1);
    auto& game = root.addComponent<StartGame>();
    GameObject& screen = scene.createObject("StartScreen", &root);
    screen.addComponent<RectTransform>().stretch();
    move.StartObj = &root;
    // The start button hides the whole start menu, which the main-menu button brings back.
    move.startScreen = &root;
    game.StartCam = &cam;
    game.tower = refs.tower;
    for (const Ref<GameObject>& w : refs.walls) game.walls.push_back(w);
    game.crosshair = refs.crosshair;
    game.music = refs.music;

    // The title and the counters along the top, the start button below the middle and the other
    // buttons under it: in one row on its side, two rows of two upright.
    Text& title = menu::text(scene, "Title", screen, "Bowkeep", 170, {0.5f, 1}, {1000, 200}, {0, -30}, FontFace::Title);
    title.color = menu::kGold;
    title.gameObject().getComponent<RectTransform>()->inPortrait({0.5f, 1}, {940, 200}, {0, -80});
    Text& coins = menu::text(scene, "Coins", screen, "Coins: 0", 56, {0.5f, 1}, {480, 80}, {-260, -250});
    coins.color = menu::kGold;
    coins.gameObject().getComponent<RectTransform>()->inPortrait({0.5f, 1}, {440, 80}, {-230, -300});
    menu::text(scene, "HighScore", screen, "High Score: Round 0", 56, {0.5f, 1}, {520, 80}, {260, -250})
        .gameObject()
        .getComponent<RectTransform>()
        ->inPortrait({0.5f, 1}, {440, 80}, {230, -300});

    menu::button(scene, "StartButton", screen, "Start", {0.5f, 0.5f}, {560, 150}, {0, -150},
                 menu::call(game, &StartGame::ButtonPress), 96)
        .getComponent<RectTransform>()
        ->inPortrait({0.5f, 0.5f}, {560, 160}, {0, -170});
    // A platform that cannot close the game (a browser page) offers no Quit: the row centres the
    // three buttons left, and upright the third stands alone under the first two.
    const char* row[4] = {"StoreButton", "HowToPlayButton", "OptionsButton", "QuitButton"};
    const char* labels[4] = {"Store", "How to play", "Options", "Quit"};
    const int shown = engine.services().canQuit ? 4 : 3;
    for (int i = 0; i < shown; ++i) {
        const float x = i == 2 && shown == 3 ? 0.0f : i % 2 == 0 ? -225.0f : 225.0f;
        menu::button(scene, row[i], screen, labels[i], {0.5f, 0.5f}, {300, 140},
                     {-170.0f * static_cast<float>(shown - 1) + 340.0f * static_cast<float>(i), -360}, nullptr, 56)
            .getComponent<RectTransform>()
            ->inPortrait({0.5f, 0.5f}, {420, 150}, {x, i < 2 ? -400.0f : -580.0f});
    }
    if (GameObject* quit = screen.find("QuitButton")) {
        auto& quitter = quit->addComponent<quitButton>();
        quit->getComponent<Button>()->addListener(menu::call(quitter, &quitButton::Quit));
    }

    // The equipped bow, turned to show its side, above the start button.
    GameObject& stage = displayStage(scene, "BowDisplay", screen, {0, -1000, 0}, kDisplayLayer, 30);
    auto& display = stage.addComponent<BowStartDisplay>();
    GameObject& stand = scene.createObject("Stand", &stage);
    stand.transform().setLocalPosition({0, 0.22f, 6});
    stand.transform().setLocalRotation(Quaternion::euler(0, 90, -25));
    const auto fields = display.models();
    for (int i = 0; i < 5; ++i) {
        GameObject& m = displayBow(scene, stand, kModelNames[i], kKinds[i]);
        m.transform().setLocalScale({0.6f, 0.6f, 0.6f});
        *fields[i] = &m;
        flow.startBows[i] = &m;
    }
    putOnLayer(stage, kDisplayLayer);

    flow.startMenu = &root;
    flow.startScreen = &screen;
    flow.startCam = &cam;
}

}  // namespace bk
