#include "platform/input/sdl/VirtualGyro.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace bk {

namespace {
constexpr float kRad = 3.14159265f / 180.0f;
}

void VirtualGyroscope::turn(float rightDeg, float upDeg, float seconds) {
    float before = tilt_;
    tilt_ = std::clamp(tilt_ + upDeg, kMinTilt, kMaxTilt);
    float tiltDelta = tilt_ - before;
    // The game turns its heading by −rate.y, so turning right is a negative turn about the vertical.
    float headingDelta = -rightDeg;
    heading_ = wrapDegrees(heading_ + headingDelta);
    if (seconds <= 0) {
        rate_ = {};
        return;
    }
    // The vertical seen from the device at the middle of the step: (0, sin a, cos a).
    float mid = (before + tilt_) * 0.5f * kRad;
    float w = headingDelta * kRad / seconds;
    rate_ = {tiltDelta * kRad / seconds, w * std::sin(mid), w * std::cos(mid)};
}

Quaternion VirtualGyroscope::attitude() const {
    return Quaternion::angleAxis(heading_, {0, 0, 1}) * Quaternion::angleAxis(tilt_, {1, 0, 0});
}

void VirtualGyroscope::applyTo(Gyroscope& g) const {
    g.present = true;
    g.attitude = attitude();
    g.rotationRateUnbiased = rate_;
}

}  // namespace bk
