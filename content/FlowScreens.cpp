#include "content/FlowScreens.h"

#include "content/CastleScene.h"
#include "game/flow/StartGame.h"
#include "platform/render/Components.h"
#include "platform/scene/Engine.h"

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

void putOnLayer(GameObject& g, int layer) {
    g.layer = layer;
    for (GameObject* c : g.children()) putOnLayer(*c, layer);
}

void buildGameFlow(Engine& engine, CastleRefs& refs) {
    FlowRefs flow;
    buildStartScreen(engine, refs, flow);
    buildStoreScreen(engine, refs, flow);
    buildMenuPanels(engine, refs, flow);
    buildWheelScreen(engine, refs, flow);
    if (auto* game = flow.startMenu->getComponent<StartGame>()) {
        game->pauseMenu = flow.pauseControls;
        game->spinner = flow.wheel;
    }
    // The crosshair comes with the game start.
    if (refs.crosshair) refs.crosshair->setActive(false);
    // The game's camera leaves the stages out.
    if (refs.mainCamera)
        if (auto* c = refs.mainCamera->getComponent<Camera>()) c->cullingMask &= ~kStageLayers;
}

}  // namespace bk
