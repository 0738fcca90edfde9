/*
 * Turns device angles in degrees into a unit attitude quaternion, and rates in degrees per second
 * into radians per second.
 */
#include "platform/input/DeviceOrientation.h"

namespace bk {

namespace {
constexpr float kRad = 3.14159265f / 180.0f;
}

Quaternion deviceAttitude(DeviceAngles a) {
    // The order matters: gamma acts on a vector first and alpha last.
    return (Quaternion::angleAxis(a.alpha, {0, 0, 1}) * Quaternion::angleAxis(a.beta, {1, 0, 0}) *
            Quaternion::angleAxis(a.gamma, {0, 1, 0}))
        .normalized();
}

Vector3 deviceRotationRate(float alphaRate, float betaRate, float gammaRate) {
    return {alphaRate * kRad, betaRate * kRad, gammaRate * kRad};
}

}  // namespace bk
