#include "content/FlowScreens.h"

#include "content/CastleScene.h"
#include "game/flow/GameOver.h"
#include "game/castle/Upgrades.h"
#include "game/flow/EndCamera.h"
#include "game/flow/StartGame.h"
#include "game/flow/ShowWith.h"
#include "game/flow/StartCamMovement.h"
#include "game/flow/Store.h"
#include "game/flow/spinner.h"
#include "game/rounds/CoinsDisplay.h"
#include "game/rounds/EndRoundDisplay.h"
#include "game/rounds/HighScore.h"
#include "game/rounds/RoundOver.h"
#include "game/rounds/SpawnController.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"

namespace bk {

GameObject& displayStage(Scene& scene, const char* name, GameObject& parent, Vector3 at, int layer, float fieldOfView) {
    GameObject& cam = scene.createObject(name, &parent);
    cam.transform().setPosition(at);
    auto& c = cam.addComponent<Camera>();
    c.fieldOfView = fieldOfView;
    c.nearClip = 0.1f;
    c.farClip = 50;
    c.cullingMask = 1u << layer;
    c.clear = CameraClear::DepthOnly;
    c.depth = 5;
    return cam;
}

GameObject& castleCamera(Scene& scene, const char* name, Vector3 at) {
    GameObject& cam = scene.createObject(name);
    cam.transform().setPosition(at);
    cam.transform().lookAt({0, 0, 0});
    auto& c = cam.addComponent<Camera>();
    c.fieldOfView = 60;
    c.farClip = 1500;
    c.cullingMask = ~((1u << 8) | kStageLayers);   // layer 8: the held bows, drawn by their own camera
    return cam;
}

void putOnLayer(GameObject& g, int layer) {
    g.layer = layer;
    for (GameObject* c : g.children()) putOnLayer(*c, layer);
}

namespace {

/// Hands the flow's screens to the round flow and the tower, and the round flow's pieces (the
/// round controller, the fade, the floating text) to the screens.
void wireGameFlow(CastleRefs& refs, FlowRefs& flow) {
    auto* game = flow.startMenu->getComponent<StartGame>();
    game->pauseMenu = flow.pauseControls;
    game->spinner = flow.wheel;
    game->Spawner = refs.spawner;

    Template floating;
    if (auto* up = refs.mainCamera ? refs.mainCamera->getComponent<Upgrades>() : nullptr) floating = up->UITextEffect;
    if (auto* store = flow.storeObj->getComponent<Store>()) store->UITextEffect = floating;
    auto* wheel = flow.wheel->getComponent<spinner>();
    wheel->UITextEffect = floating;

    // The pause button shows while a round is played.
    if (refs.spawner)
        if (auto* sc = refs.spawner->getComponent<SpawnController>()) {
            sc->pauseMenu = flow.pauseControls;
            sc->pauseButton = flow.pauseButton;
        }
    // The end of a round and the game over hide the pause panel itself, should it be open (a
    // pause pressed while the tower falls), and the button; the next round start shows the button.
    if (auto* ro = refs.mainCamera ? refs.mainCamera->getComponent<RoundOver>() : nullptr) {
        ro->pauseMenu = flow.pausePanel;
        ro->pauseButton = flow.pauseButton;
    }
    if (auto* ch = refs.tower ? refs.tower->getComponent<GameOver>() : nullptr) {
        ch->EndCam = flow.endCam;
        ch->SpinScreen = flow.spinScreen;
        ch->pauseMenu = flow.pausePanel;
        ch->pauseButton = flow.pauseButton;
        flow.endCam->getComponent<EndCamera>()->FadeToBlack = ch->FadeToBlack;
    }
    flow.endScreen->find("FinalRound")->addComponent<EndRoundDisplay>().spawnController = refs.spawner;
    for (GameObject* counter : {flow.startScreen->find("Coins"), flow.storeObj->find("Coins"), flow.wheelCoins.get()})
        counter->addComponent<CoinsDisplay>();
    flow.startScreen->find("HighScore")->addComponent<HighScore>();
    // The play screen's counters show on the tower only; the menu screens have their own. The
    // notice that the view cannot be aimed shows with the crosshair, while a round is played: not
    // over the menus nor over the end-of-round screen.
    if (refs.canvas) {
        auto& hud = refs.canvas->addComponent<ShowWith>();
        hud.follow = refs.aimRig;
        for (const char* name : {"Money", "Coins", "HighScore"})
            if (GameObject* g = refs.canvas->find(name)) hud.objects.push_back(g);
        if (GameObject* notice = refs.canvas->find("NoGyroscope")) {
            auto& aiming = refs.canvas->addComponent<ShowWith>();
            aiming.follow = refs.crosshair;
            aiming.objects.push_back(notice);
        }
    }
    refs.menuButtons = {flow.startScreen->find("StartButton"), flow.spinScreen->find("SkipButton"),
                        flow.endScreen->find("MainMenuButton")};
}

}  // namespace

void handOverToTheTower(Scene& scene, bool startTheGame) {
    GameObject* cam = scene.findPath("StartCamera");
    auto* flight = cam ? cam->getComponent<StartCamMovement>() : nullptr;
    if (!flight) return;
    cam->setActive(false);
    if (flight->Cams) flight->Cams->setActive(true);
    if (flight->Bows) flight->Bows->setActive(true);
    if (!flight->StartObj) return;
    if (startTheGame)
        if (auto* game = flight->StartObj->getComponent<StartGame>()) game->GameStart();
    flight->StartObj->setActive(false);
}

void buildGameFlow(Engine& engine, CastleRefs& refs) {
    FlowRefs flow;
    buildStartScreen(engine, refs, flow);
    buildStoreScreen(engine, refs, flow);
    buildMenuPanels(engine, refs, flow);
    buildWheelScreen(engine, refs, flow);
    wireGameFlow(refs, flow);
    // The crosshair comes with the game start.
    if (refs.crosshair) refs.crosshair->setActive(false);
    // The game's camera leaves the stages out.
    if (refs.mainCamera)
        if (auto* c = refs.mainCamera->getComponent<Camera>()) c->cullingMask &= ~kStageLayers;
}

}  // namespace bk
