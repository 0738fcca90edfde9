#include <string>

#include "content/CastleScene.h"
#include "content/FlowScreens.h"
#include "content/MenuParts.h"
#include "content/SoundTemplates.h"
#include "content/Sounds.h"
#include "content/WheelModel.h"
#include "game/flow/AdManager.h"
#include "game/flow/EndCamera.h"
#include "game/flow/GameOverMainMenu.h"
#include "game/flow/SkipSpin.h"
#include "game/flow/WheelView.h"
#include "game/flow/WheelRules.h"
#include "game/flow/spinner.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"

namespace bk {

namespace {

// The wheel 10 units before its camera (40 degrees of view), at most its own size, fitted (by
// WheelView) into the space between the title above and the legend and buttons below: canvas
// units kept clear from the top (more upright, where the coins stand under the title) and from
// the bottom.
constexpr float kWheelRadius = 1.6f, kWheelHeight = 0.2f, kWheelDistance = 10, kPointerSize = 0.45f;
constexpr float kAreaTop = 190, kAreaTopUpright = 280, kAreaBottom = 290;

void buildWheel(Scene& scene, Log& log, CastleRefs& refs, FlowRefs& flow, GameObject& screen) {
    GameObject& stage = displayStage(scene, "WheelStage", screen, {0, -2000, 0}, kWheelLayer, 40);
    GameObject& wheel = scene.createObject("Wheel", &stage);
    wheel.transform().setLocalPosition({0, kWheelHeight, kWheelDistance});
    auto& mr = wheel.addComponent<MeshRenderer>();
    mr.mesh = wheelMesh(kWheelRadius);
    mr.castShadows = false;
    mr.material().unlit = true;
    GameObject& pointer = scene.createObject("Pointer", &stage);
    pointer.transform().setLocalPosition({0, kWheelHeight + kWheelRadius + 0.1f, kWheelDistance});
    auto& pr = pointer.addComponent<MeshRenderer>();
    pr.mesh = wheelPointerMesh(kPointerSize);
    pr.castShadows = false;
    pr.material().unlit = true;
    putOnLayer(stage, kWheelLayer);

    auto& wheelSpin = wheel.addComponent<spinner>();
    wheelSpin.Tower = refs.tower;
    wheelSpin.SpinScreen = &screen;
    wheelSpin.click = soundClip("tick", log);
    wheelSpin.coinsNoise = soundClip("coins", log);
    wheelSpin.audioPlayer = soundPlayerTemplate();
    flow.wheel = &wheel;

    // The wheel fits between the title (and the coins under it, upright) and the legend; the
    // prizes stand upright over their sectors.
    GameObject& place = scene.createObject("WheelArea", &screen);
    auto& area = place.addComponent<RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {-40, -(kAreaTop + kAreaBottom)};
    area.anchoredPosition = {0, (kAreaBottom - kAreaTop) / 2};
    area.portrait = RectTransform::Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kAreaBottom - kAreaTopUpright) / 2},
                                         {-40, -(kAreaTopUpright + kAreaBottom)}};
    GameObject& prizes = scene.createObject("WheelLabels", &screen);
    prizes.addComponent<RectTransform>().stretch();
    auto& labels = prizes.addComponent<WheelView>();
    labels.wheel = &wheel;
    labels.pointer = &pointer;
    labels.stage = &stage;
    labels.area = &place;
    labels.radius = kWheelRadius;
    labels.rim = 1.05f;
    labels.pointerAt = kWheelRadius + 0.1f;
    labels.pointerTop = kWheelRadius + 0.1f + 0.7f * kPointerSize - 1.05f * kWheelRadius;
    labels.distance = kWheelDistance;
    for (int s = 0; s < 8; ++s) {
        const int prize = wheelPrize(45.0f * static_cast<float>(s) + 22.5f);
        if (prize == 0) {
            // The continue sector's heart, from the icon atlas, upright like the prizes.
            GameObject& heart = menu::element(scene, "Heart", prizes, {0.5f, 0.5f}, {100, 100});
            auto& img = heart.addComponent<Image>();
            img.sprite = "heart";
            img.color = {1, 0.92f, 0.92f, 1};
            img.raycastTarget = false;
            labels.labels.emplace_back(&heart);
            continue;
        }
        Text& t = menu::text(scene, "Prize" + std::to_string(s), prizes, "+" + std::to_string(prize), 60,
                             {0.5f, 0.5f}, {200, 100});
        t.color = {0.15f, 0.08f, 0.04f, 1};
        t.outline = false;
        labels.labels.emplace_back(&t.gameObject());
    }
}

}  // namespace

void buildWheelScreen(Engine& engine, CastleRefs& refs, FlowRefs& flow) {
    Scene& scene = engine.scene();
    Log& log = engine.log();
    if (!flow.screens) flow.screens = &menu::canvas(scene, "Screens", 2);

    GameObject& ads = scene.createObject("AdManager");
    ads.addComponent<AdManager>();

    GameObject& screen = scene.createObject("SpinScreen", flow.screens.get());
    screen.addComponent<RectTransform>().stretch();
    // The title at the top, the coins in the top left corner on its side and under the title upright.
    menu::text(scene, "Title", screen, "Spin the wheel!", 110, {0.5f, 1}, {900, 150}, {0, -30}, FontFace::Title).color =
        menu::kGold;
    GameObject& coins = scene.createObject("Coins", &screen);
    coins.addComponent<RectTransform>().place({0, 1}, {420, 80}, {40, -40}).inPortrait({0.5f, 1}, {420, 80}, {0, -190});
    auto& ct = coins.addComponent<Text>();
    ct.text = "Coins: 0";
    ct.fontSize = 60;
    ct.color = menu::kGold;
    buildWheel(scene, log, refs, flow, screen);
    menu::text(scene, "Legend", screen, "The heart continues the lost round", 44, {0.5f, 0}, {900, 70}, {0, 215});

    auto& wheelSpin = *flow.wheel->getComponent<spinner>();
    GameObject& spin = menu::button(scene, "SpinButton", screen, "Spin", {0.5f, 0}, {640, 150}, {-170, 40},
                                    menu::call(wheelSpin, &spinner::spinWheel), 59);
    spin.getComponent<RectTransform>()->inPortrait({0.5f, 0}, {560, 150}, {-170, 40});
    GameObject& skip = menu::button(scene, "SkipButton", screen, "Skip", {0.5f, 0}, {300, 150}, {330, 40},
                                    menu::call(wheelSpin, &spinner::SkipSpin), 64);
    skip.getComponent<RectTransform>()->inPortrait({0.5f, 0}, {300, 150}, {300, 40});
    skip.addComponent<SkipSpin>();
    wheelSpin.button = &spin;
    wheelSpin.text = spin.find("Label");
    wheelSpin.AdManager = &ads;
    wheelSpin.coins = &coins;
    wheelSpin.Reset();
    screen.setActive(false);

    // The end screen after the wheel: the last round reached and the way back to the start.
    GameObject& end = scene.createObject("EndScreen", flow.screens.get());
    end.addComponent<RectTransform>().stretch();
    menu::text(scene, "Title", end, "Game Over", 150, {0.5f, 0.5f}, {940, 200}, {0, 260}, FontFace::Title).color =
        menu::kGold;
    menu::text(scene, "FinalRound", end, "Final Round: 0", 80, {0.5f, 0.5f}, {900, 120}, {0, 80});
    GameObject& mainMenu = menu::button(scene, "MainMenuButton", end, "Main Menu", {0.5f, 0.5f}, {560, 150}, {0, -150},
                                        nullptr, 80);
    auto& back = mainMenu.addComponent<GameOverMainMenu>();
    mainMenu.getComponent<Button>()->addListener(menu::call(back, &GameOverMainMenu::buttonPress));
    end.setActive(false);
    wheelSpin.endScreen = &end;

    // The end camera circles the castle from beyond the walls while the wheel and the end screen show.
    GameObject& cam = castleCamera(scene, "EndCamera", {0, 75, -170});
    auto& endCam = cam.addComponent<EndCamera>();
    endCam.firearrowButton = refs.fireArrowButton;
    endCam.oilarrowButton = refs.oilArrowButton;
    cam.setActive(false);

    back.StartCam = flow.startCam;
    back.startGame = flow.startMenu;
    back.EndCam = &cam;
    back.endScreen = &end;
    back.tower = refs.tower;
    back.mainCam = refs.mainCamera;

    flow.spinScreen = &screen;
    flow.wheelCoins = &coins;
    flow.endScreen = &end;
    flow.endCam = &cam;
}

}  // namespace bk
