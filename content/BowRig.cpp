#include "content/CastleScene.h"
#include "platform/render/Components.h"
#include "platform/scene/Engine.h"

namespace bk {

void buildAimingAndBows(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    GameObject& rig = scene.createObject("Aim");
    rig.transform().setPosition({0, 44, 0});
    GameObject& cam = scene.createObject("Main Camera", &rig);
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition({0, 0, -2});
    cam.addComponent<Camera>().fieldOfView = 80;
    refs.aimRig = &rig;
    refs.mainCamera = &cam;
}

}  // namespace bk
