#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

struct Gyroscope;

/// Turns about its own up axis by the phone's rotation rate about its long axis: the heading of the aim.
class CamHorzRotate final : public Behaviour {
    BK_COMPONENT(CamHorzRotate)
public:
    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;

    bool gyroEnabled = false;    ///< the device has a gyroscope and it was switched on at start
    Gyroscope* gyro = nullptr;   ///< the platform's gyroscope
    Quaternion rot{};            ///< the half turn (0, 0, 1, 0) once the gyroscope is on
};

}  // namespace bk
