#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;
struct Gyroscope;

/// Follows the device's full attitude: pitch, roll (and a heading the aiming rig ignores).
class CamVertRotate final : public Behaviour {
    BK_COMPONENT(CamVertRotate)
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
