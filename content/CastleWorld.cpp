#include "content/CastleScene.h"
#include "platform/render/Components.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Ui.h"

namespace bk {

void buildCastleWorld(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    GameObject& ground = scene.createObject("Terrain");
    ground.setTag("Terrain");
    refs.terrain = &ground;
    GameObject& tower = scene.createObject("Tower");
    tower.setTag("Tower");
    refs.tower = &tower;
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    refs.canvas = &canvas;
}

}  // namespace bk
