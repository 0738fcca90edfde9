/*
 * Joins two objects' Euler angles each frame: rotVert at (30, 80, 5) and rotHorz at (0, 200, 0)
 * give (30, 200, 5).
 */
#include "game/aiming/CamRot.h"

#include "game/aiming/GyroRig.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace bk {

void CamRot::start() {
    GameObject& container = makeCameraContainer(scene(), gameObject());
    cameraContainer = &container;
    gyroEnabled = enableGyro(input(), gyro, &container, rot);
}

void CamRot::update() {
    // Until both references are set, the rig keeps the rotation it has.
    if (!rotVert || !rotHorz) return;
    const Vector3 vert = rotVert->transform().eulerAngles();
    const Vector3 horz = rotHorz->transform().eulerAngles();
    transform().setEulerAngles({vert.x, horz.y, vert.z});
}

void CamRot::inspect(Inspector& in) {
    in.field("rotHorz", rotHorz);
    in.field("rotVert", rotVert);
    in.field("gyroEnabled", gyroEnabled);
    in.field("cameraContainer", cameraContainer);
    in.field("rot", rot);
}

}  // namespace bk
