#pragma once
#include "platform/core/Quaternion.h"

namespace bk {

/// A browser's reading of the device's attitude: the angles of a `deviceorientation` event in
/// degrees. The device turns from lying flat (screen up, top edge north) by alpha about the
/// vertical, then beta about its own x axis (right), then gamma about its own y axis (top).
struct DeviceAngles {
    /// The three angles, degrees.
    float alpha = 0, beta = 0, gamma = 0;
};

/// The attitude quaternion the aiming rig expects (the convention of the desktop's virtual
/// gyroscope): flat is the identity, upright in portrait is AngleAxis(90, x), and turning an
/// upright phone left by h is AngleAxis(h, z) × AngleAxis(90, x). Built as one product of the
/// three turns, so it stays smooth near beta 90°, where a browser may trade alpha for gamma.
Quaternion deviceAttitude(DeviceAngles a);

/// The rotation rate of a `devicemotion` event in the rig's terms: radians per second about device
/// x, y and z. Browsers report rotationRate.alpha, .beta and .gamma in degrees per second about
/// device x, y and z in that order (Chromium does, as the current standard says; the first
/// standard named them after the attitude's angles, about z, x and y).
Vector3 deviceRotationRate(float alphaRate, float betaRate, float gammaRate);

}  // namespace bk
