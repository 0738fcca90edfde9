#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;
struct Gyroscope;

/// The aiming rig: takes pitch and roll from a CamVertRotate object and the heading from a
/// CamHorzRotate object, every frame.
class CamRot final : public Behaviour {
    BK_COMPONENT(CamRot)
public:
    Ref<GameObject> rotHorz;   ///< the object whose CamHorzRotate gives the heading (scene)
    Ref<GameObject> rotVert;   ///< the object whose CamVertRotate gives pitch and roll (scene)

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
