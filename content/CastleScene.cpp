#include "content/CastleScene.h"

#include "platform/render/Components.h"
#include "platform/scene/Engine.h"

namespace bk {

void buildCastleScene(Engine& engine) {
    Scene& scene = engine.scene();
    BuildScope scope(scene);
    GameObject& ground = scene.createObject("Terrain");
    ground.setTag("Terrain");
    GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 44, -2});
    cam.addComponent<Camera>().fieldOfView = 80;
}

}  // namespace bk
