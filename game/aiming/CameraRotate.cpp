/*
 * Places the object under a container made at start and, once the gyroscope is on, steers it every
 * frame in two steps: an absolute local rotation from the attitude, then this frame's turn from
 * the rotation rate. gyroEnabled guards update, because gyro is set only when enableGyro succeeds.
 */
#include "game/aiming/CameraRotate.h"

#include "game/aiming/GyroRig.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void CameraRotate::start() {
    GameObject& container = makeCameraContainer(scene(), gameObject());
    cameraContainer = &container;
    gyroEnabled = enableGyro(input(), gyro, &container, rot);
}

void CameraRotate::update() {
    if (!gyroEnabled) return;
    const Quaternion q = gyro->attitude;
    const Vector3 e = rot.eulerAngles();
    // Heading is read back before the next line overwrites the rotation, so it carries over while
    // x and z are rebuilt from the attitude.
    const float heading = transform().localRotation().eulerAngles().y;
    transform().setLocalEulerAngles({q.x * e.x, heading, q.z * e.z});
    const Vector3 r = gyro->rotationRateUnbiased;
    const float dt = time().unscaledDeltaTime();
    transform().rotate(-rigTurn(r.x, dt), -rigTurn(r.y, dt), rigTurn(r.z, dt));
}

void CameraRotate::inspect(Inspector& in) {
    in.field("gyroEnabled", gyroEnabled);
    in.field("cameraContainer", cameraContainer);
    in.field("rot", rot);
}

}  // namespace bk
