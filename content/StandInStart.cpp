// Until the start screen exists: a short moment on the tower, then round 1. The start screen
// (its camera flight and start button) replaces this builder and its behaviour.
#include "content/CastleScene.h"
#include "game/flow/StandInStart.h"
#include "platform/scene/Engine.h"

namespace bk {

void buildStandInStart(Engine& engine, CastleRefs& refs) {
    GameObject& g = engine.scene().createObject("StandInStart");
    auto& s = g.addComponent<StandInStart>();
    s.Spawner = refs.spawner;
    s.tower = refs.tower;
    for (auto& w : refs.walls) s.walls.push_back(w);
    s.crosshair = refs.crosshair;
    s.music = refs.music;
    s.mainCam = refs.mainCamera;
}

}  // namespace bk
