#include <gtest/gtest.h>

#include <cmath>

#include "game/aiming/CameraAdjustments.h"
#include "game/aiming/SecondCam.h"
#include "platform/render/Components.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

class CameraAdjustmentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& r = w.create("Aim");
        r.transform().setPosition({0, 44, 0});
        rig = &r;
        GameObject& c = w.create("Main Camera", &r);
        c.setTag("MainCamera");
        c.addComponent<Camera>();
        adjust = &c.addComponent<CameraAdjustments>();
        adjust->container = rig;
        cam = &c;
    }
    void aim(float pitch, float heading) { rig->transform().setEulerAngles({pitch, heading, 0}); }
    Vector3 at() { return cam->transform().position(); }
    test::TestWorld w{1, 1.0f / 60.0f, false};
    GameObject *rig = nullptr, *cam = nullptr;
    CameraAdjustments* adjust = nullptr;
};

void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraAdjustmentsTest, BehindThePivotOppositeTheHeading) {
    aim(0, 0);
    w.frame();
    expectNear(at(), {0, 44, -2});
    for (int h = 0; h <= 90; h += 5) {   // turning smoothly
        aim(0, static_cast<float>(h));
        w.frame();
    }
    expectNear(at(), {-2, 44, 0});
}

TEST_F(CameraAdjustmentsTest, LookingDownWidensTheCircleAndCrossesOverThePivot) {
    // Tilting down smoothly from level, the camera passes through the pivot between 0 and 10
    // degrees down and stands in front of it from there, over the parapet's edge.
    const struct {
        int pitch;
        float z;
    } steps[] = {{0, -2}, {5, 0}, {10, 2 + 10.0f / 15}, {45, 5}};
    aim(0, 0);
    w.frame();
    int p = 0;
    for (const auto& step : steps) {
        for (; p <= step.pitch; ++p) {
            aim(static_cast<float>(p), 0);
            w.frame();
        }
        expectNear(at(), {0, 44, step.z}, 1e-3f);
    }
}

TEST_F(CameraAdjustmentsTest, SideOfThePivotByPitch) {
    const struct {
        float pitch, side;
    } cases[] = {{0, -1}, {340, -1}, {359, -1}, {2.5f, -0.5f}, {5, 0}, {10, 1}, {45, 1}, {90, 1}};
    for (const auto& c : cases) EXPECT_NEAR(CameraAdjustments::sideOfPivot(c.pitch), c.side, 1e-5f) << c.pitch;
}

TEST_F(CameraAdjustmentsTest, StraightDownIsTheNearCircle) {
    aim(90, 0);   // the heading read back straight down is arbitrary; the distance is not
    w.frame();
    EXPECT_NEAR(Vector3::distance(at(), {0, 44, 0}), 2, 1e-3f);
    EXPECT_FLOAT_EQ(at().y, 44);
}

TEST_F(CameraAdjustmentsTest, StartingTiltedDownStartsInFrontOfThePivot) {
    // 45° down: 5 in front of the pivot, although that is more than 2 from where the camera stood.
    aim(45, 0);
    w.frame();
    expectNear(at(), {0, 44, 5});
}

TEST_F(CameraAdjustmentsTest, ATurnInOneFrameKeepsTheCameraOnItsSide) {
    // A flick of the mouse, or a turn at a low frame rate: the camera follows round the pivot.
    const struct {
        float pitch, heading;
        Vector3 at;
    } turns[] = {
        {30, 90, {4, 44, 0}},    // d = 2 + 30/15, in front of the pivot
        {30, 270, {-4, 44, 0}},
        {30, 180, {0, 44, -4}},
        {0, 180, {0, 44, 2}},    // level: behind it
    };
    for (const auto& t : turns) {
        aim(t.pitch, 0);
        w.frame();
        aim(t.pitch, t.heading);
        w.frame();
        expectNear(at(), t.at, 1e-3f);
    }
}

TEST_F(CameraAdjustmentsTest, PassingStraightDownKeepsTheCameraOnItsSide) {
    // Tilted past straight down the rig reads back 180 − pitch, with heading and roll half a turn
    // on: the camera stays on the side it was on instead of leaping across the pivot.
    aim(80, 0);
    w.frame();
    expectNear(at(), {0, 44, 2 + 80.0f / 15});
    rig->transform().setEulerAngles({95, 0, 0});   // reads back (85, 180, 180)
    w.frame();
    EXPECT_TRUE(CameraAdjustments::headingFlipped({80, 0, 0}, rig->transform().eulerAngles()));
    expectNear(at(), {0, 44, 2 + 85.0f / 15}, 1e-3f);
    rig->transform().setEulerAngles({100, 10, 0});   // turning on smoothly keeps that side
    w.frame();
    const float d = 2 + 80.0f / 15, s = std::sin(190 * 3.1415927f / 180), c = std::cos(190 * 3.1415927f / 180);
    expectNear(at(), {-d * s, 44, -d * c}, 1e-3f);
    rig->transform().setEulerAngles({70, 10, 0});   // back over: the reading and the side flip back
    w.frame();
    const float d2 = 2 + 70.0f / 15, s2 = std::sin(10 * 3.1415927f / 180), c2 = std::cos(10 * 3.1415927f / 180);
    expectNear(at(), {d2 * s2, 44, d2 * c2}, 1e-3f);
}

TEST_F(CameraAdjustmentsTest, ShakeRadiusFallsToZeroInTwoTenthsOfASecond) {
    aim(0, 0);
    w.frames(2);
    adjust->ScreenShake();
    const Vector3 home{0, 44, -2};
    float moved = 0;
    for (int i = 0; i < 12; ++i) {
        w.frame();
        const float off = Vector3::distance(at(), home);
        EXPECT_LE(off, 2 * (0.2f - static_cast<float>(i) / 60) + 1e-4f) << "frame " << i;
        moved += off;
    }
    EXPECT_GT(moved, 0.05f);
    w.frame();   // 0.2 s have passed
    expectNear(at(), home);
}

TEST_F(CameraAdjustmentsTest, OrientationLocksAfterOneAndAHalfSeconds) {
    w.input().screen().autorotateToPortrait = false;
    w.frame();
    EXPECT_TRUE(w.input().screen().autorotateToPortrait);
    w.seconds(1.4f);
    EXPECT_TRUE(w.input().screen().autorotateToLandscapeLeft);
    w.seconds(0.2f);
    const Screen& s = w.input().screen();
    EXPECT_FALSE(s.autorotateToPortrait || s.autorotateToLandscapeLeft || s.autorotateToPortraitUpsideDown ||
                 s.autorotateToLandscapeRight);
}

TEST_F(CameraAdjustmentsTest, SecondCameraFollowsTheZoom) {
    GameObject& bowCam = w.create("Bow Camera", cam);
    auto& second = bowCam.addComponent<Camera>();
    bowCam.addComponent<SecondCam>();
    cam->getComponent<Camera>()->fieldOfView = 63.5f;
    w.frame();
    EXPECT_FLOAT_EQ(second.fieldOfView, 63.5f);
}

}  // namespace
}  // namespace bk
