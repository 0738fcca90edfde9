#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;
struct Gyroscope;

/// A one-piece rig: sets its object's local rotation from the attitude and the rotation rate.
/// It keeps the view in the vertical plane of world y and z (it cannot turn round).
class CameraRotate final : public Behaviour {
    BK_COMPONENT(CameraRotate)
public:
    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;

    bool gyroEnabled = false;          ///< the device has a gyroscope and it was switched on at start
    Gyroscope* gyro = nullptr;         ///< the platform's gyroscope
    Ref<GameObject> cameraContainer;   ///< the "Camera Container" made at start
    Quaternion rot{};                  ///< the half turn (0, 0, 1, 0) once the gyroscope is on
};

}  // namespace bk
