#include <gtest/gtest.h>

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

TEST_F(CameraAdjustmentsTest, LookingDownWidensTheCircle) {
    aim(0, 0);
    w.frame();
    for (int p = 1; p <= 45; ++p) {
        aim(static_cast<float>(p), 0);
        w.frame();
    }
    expectNear(at(), {0, 44, -5});
}

TEST_F(CameraAdjustmentsTest, StraightDownIsTheNearCircle) {
    aim(90, 0);   // the heading read back straight down is arbitrary; the distance is not
    w.frame();
    EXPECT_NEAR(Vector3::distance(at(), {0, 44, 0}), 2, 1e-3f);
    EXPECT_FLOAT_EQ(at().y, 44);
}

TEST_F(CameraAdjustmentsTest, FirstUpdateComparesWithTheOrigin) {
    // 45° down puts the spot 5 behind the pivot, more than 2 from the origin: mirrored in front.
    aim(45, 0);
    w.frame();
    expectNear(at(), {0, 44, 5});
}

TEST_F(CameraAdjustmentsTest, JumpGuardKeepsTheCameraWhenTheHeadingLeaps) {
    aim(0, 0);
    w.frame();
    aim(0, 180);
    w.frame();
    expectNear(at(), {0, 44, -2}, 1e-3f);
    aim(0, 170);   // turning on smoothly from the mirrored side stays on it
    w.frame();
    expectNear(at(), {0.3473f, 44, -1.9696f}, 1e-3f);   // (2 sin 170°, 44, 2 cos 170°)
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
