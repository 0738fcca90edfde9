#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input/DeviceOrientation.h"

using namespace bk;

namespace {
// Quaternions q and -q are the same attitude.
void expectSameAttitude(Quaternion got, Quaternion want) {
    float sign = Quaternion::dot(got, want) < 0 ? -1.0f : 1.0f;
    EXPECT_NEAR(sign * got.x, want.x, 1e-4f);
    EXPECT_NEAR(sign * got.y, want.y, 1e-4f);
    EXPECT_NEAR(sign * got.z, want.z, 1e-4f);
    EXPECT_NEAR(sign * got.w, want.w, 1e-4f);
}
}  // namespace

// Poses worked out by hand as half-angle quaternions (x, y, z, w).
TEST(DeviceOrientation, PosesGiveTheRigsAttitude) {
    struct Case {
        const char* pose;
        DeviceAngles angles;
        Quaternion want;
    };
    const float h = std::sqrt(0.5f);
    for (const Case& c : std::vector<Case>{
             {"flat, screen up", {0, 0, 0}, {0, 0, 0, 1}},
             {"upright in portrait", {0, 90, 0}, {h, 0, 0, h}},
             // AngleAxis(90, z) x AngleAxis(90, x), multiplied out by hand.
             {"upright, turned 90 degrees left", {90, 90, 0}, {0.5f, 0.5f, 0.5f, 0.5f}},
             // From upright, the top edge leaning 30 degrees back towards flat: beta 60.
             {"tilted back 30 degrees", {0, 60, 0}, {0.5f, 0, 0, 0.8660254f}},
             // Upright, a browser may report a turn as alpha or as gamma: both are one attitude.
             {"upright, turned 30 left as gamma", {0, 90, 30}, {0.6830127f, 0.1830127f, 0.1830127f, 0.6830127f}},
             {"upright, turned 30 left as alpha", {30, 90, 0}, {0.6830127f, 0.1830127f, 0.1830127f, 0.6830127f}},
         }) {
        SCOPED_TRACE(c.pose);
        expectSameAttitude(deviceAttitude(c.angles), c.want);
    }
}

TEST(DeviceOrientation, NearUprightASmallChangeOfAnglesIsASmallTurn) {
    // The angles of nearly the same pose on either side of beta 90, as browsers report them.
    Quaternion below = deviceAttitude({10, 89.5f, 0});
    Quaternion above = deviceAttitude({10, 90.5f, 0});
    EXPECT_LT(Quaternion::angle(below, above), 1.01f);
}

TEST(DeviceOrientation, RatesAreRadiansAboutDeviceXYZ) {
    Vector3 r = deviceRotationRate(180, 90, -45);  // about x, y, z
    EXPECT_NEAR(r.x, 3.14159265f, 1e-5f);
    EXPECT_NEAR(r.y, 3.14159265f / 2, 1e-5f);
    EXPECT_NEAR(r.z, -3.14159265f / 4, 1e-5f);
}
