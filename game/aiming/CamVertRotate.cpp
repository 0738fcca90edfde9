/*
 * Copies the gyroscope's attitude, after a fixed half turn, into the local rotation each frame,
 * beneath a container made at start.
 */
#include "game/aiming/CamVertRotate.h"

#include "game/aiming/GyroRig.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace bk {

void CamVertRotate::start() {
    // The container comes first because enableGyro takes it.
    GameObject& container = makeCameraContainer(scene(), gameObject());
    cameraContainer = &container;
    gyroEnabled = enableGyro(input(), gyro, &container, rot);
}

void CamVertRotate::update() {
    // Guards the use of gyro, which starts out null.
    if (!gyroEnabled) return;
    // Under the container's (90, 90, 0) a phone lying flat (identity) looks straight down.
    transform().setLocalRotation(gyro->attitude * Quaternion(0, 0, 1, 0));
    log().debug(rigLine("VERT", transform()));
}

void CamVertRotate::inspect(Inspector& in) {
    in.field("gyroEnabled", gyroEnabled);
    in.field("cameraContainer", cameraContainer);
    in.field("rot", rot);
}

}  // namespace bk
