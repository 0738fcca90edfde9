/*
 * Checks how device attitude and rotation rate turn the aiming rig, and what happens without a
 * gyroscope. The tests build their own small worlds, set sensor readings or angles by hand, run
 * frames and then read the transforms back, so no state passes between them. Angles read back from
 * 0 to 360, which is why a turn of -60 degrees is expected as 300.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/aiming/CamHorzRotate.h"
#include "game/aiming/CamRot.h"
#include "game/aiming/CamVertRotate.h"
#include "game/aiming/CameraRotate.h"
#include "game/aiming/GyroCheck.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Pins the two ends of the tilt range, 90 degrees of device rotation apart. The parent is asserted
// first because the next check dereferences it, and it exists only once frames have run.
TEST(CamVertRotate, PhoneLyingFlatLooksStraightDownAndUprightLooksLevel) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& vert = w.create("VertRig");
    vert.addComponent<CamVertRotate>();
    w.setGyro(Quaternion::identity());
    w.frames(2);
    ASSERT_NE(vert.transform().parent(), nullptr);
    EXPECT_EQ(vert.transform().parent()->gameObject().name(), "Camera Container");
    expectNear(vert.transform().forward(), {0, -1, 0});
    // Upright (90° about device x): level, along (−1, 0, 0) before any heading.
    w.setGyro(Quaternion::angleAxis(90, {1, 0, 0}));
    w.frame();
    expectNear(vert.transform().forward(), {-1, 0, 0});
    EXPECT_NEAR(vert.transform().eulerAngles().x, 0, 1e-3f);
    const auto lines = w.debugLines();
    ASSERT_FALSE(lines.empty());
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // assertion above keeps back() off an empty list.
    EXPECT_EQ(lines.back().rfind("VERT - x:", 0), 0u) << lines.back();
    EXPECT_TRUE(w.log().lines(LogLevel::Info).empty()) << "the rig's lines stay on the debug log";
}

// The two sources carry decoy angles: heading 200 on the vertical rig, pitch 10 and roll 5 on the
// horizontal one. Only pitch 30 with heading 90 gives the expected forward (cos 30, -sin 30, 0),
// about (0.87, -0.5, 0).
TEST(CamRot, PitchAndRollFromVertHeadingFromHorz) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    w.gyroAbsent();
    GameObject& vert = w.create("VertRig");
    GameObject& horz = w.create("HorzRig");
    GameObject& aim = w.create("Aim");
    auto& rot = aim.addComponent<CamRot>();
    rot.rotVert = &vert;
    rot.rotHorz = &horz;
    vert.transform().setEulerAngles({30, 200, 0});
    horz.transform().setEulerAngles({10, 90, 5});
    w.frame();
    const float c = std::cos(30 * 3.1415927f / 180), s = std::sin(30 * 3.1415927f / 180);
    expectNear(aim.transform().forward(), {c, -s, 0});
}

// A frame length in seconds and a number of frames; in the cases below their product is one
// second.
struct RateCase {
    float dt;
    int frames;
};

TEST(CamHorzRotate, SameTurnForTheSameMotionAtAnyFrameRate) {
    // A rate of 1 about the long axis for one second, with turns about the other axes thrown in.
    const RateCase cases[] = {{1.0f / 60, 60}, {1.0f / 30, 30}, {1.0f / 120, 120}};
    // A fresh world per case keeps turns from adding up. Were the turn a fixed 1 degree per frame,
    // 60 frames would still read 300, but 30 would read 330 and 120 would read 240.
    for (const RateCase& c : cases) {
        test::TestWorld w(1, c.dt, false);
        GameObject& horz = w.create("HorzRig");
        horz.addComponent<CamHorzRotate>();
        w.setGyro(Quaternion::identity(), {3, 1, -2});
        w.frames(c.frames);
        const Vector3 e = horz.transform().eulerAngles();
        EXPECT_NEAR(e.y, 300, 0.05f) << "fps " << 1 / c.dt;   // −60 degrees
        // Wraps the angle to around zero, so that a tiny negative one passes: 359.9995 becomes
        // -0.0005.
        EXPECT_NEAR(std::fmod(e.x + 180, 360) - 180, 0, 1e-3f);
        EXPECT_NEAR(std::fmod(e.z + 180, 360) - 180, 0, 1e-3f);
        EXPECT_EQ(horz.transform().parent(), nullptr) << "no container";
    }
}

TEST(CameraRotate, SameTurnAtAnyFrameRateAndRollFromTheAttitude) {
    const RateCase cases[] = {{1.0f / 30, 30}, {1.0f / 120, 120}};
    for (const RateCase& c : cases) {
        test::TestWorld w(1, c.dt, false);
        GameObject& cam = w.create("Cam");
        cam.addComponent<CameraRotate>();
        w.setGyro(Quaternion::identity(), {0, 1, 0});
        w.frames(c.frames);
        // Local angles are read because this component puts the camera under a container, whose
        // rotation would otherwise be mixed in.
        EXPECT_NEAR(cam.transform().localEulerAngles().y, 300, 0.05f) << "fps " << 1 / c.dt;
    }
    test::TestWorld w(1, 1.0f / 60, false);
    GameObject& cam = w.create("Cam");
    cam.addComponent<CameraRotate>();
    // The last component makes the quaternion unit length. Its true angle is about 29 degrees (2 ×
    // asin 0.25), so the 45 expected below shows that roll comes from the z component itself,
    // scaled by 180.
    w.setGyro(Quaternion(0, 0, 0.25f, std::sqrt(1 - 0.0625f)));
    w.frames(3);
    const Vector3 e = cam.transform().localEulerAngles();
    EXPECT_NEAR(e.z, 45, 1e-3f);   // 180 × 0.25
    EXPECT_NEAR(std::fmod(e.x + 180, 360) - 180, 0, 1e-3f);
}

// Plants a tilt and rates that would show up as rotation if a component read them despite the
// missing sensor. Containers must still appear, with no rotation of their own.
TEST(NoGyroscope, NothingTurnsContainersAreMadeAndTheNoticeStays) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    w.gyroAbsent();
    GameObject& vert = w.create("VertRig");
    vert.addComponent<CamVertRotate>();
    GameObject& horz = w.create("HorzRig");
    horz.addComponent<CamHorzRotate>();
    GameObject& cam = w.create("Cam");
    cam.addComponent<CameraRotate>();
    GameObject& notice = w.create("NoGyroNotice");
    notice.addComponent<GyroCheck>();
    // A Ref turns false once its object is destroyed, so the check below can tell whether the
    // notice survived.
    Ref<GameObject> noticeRef = &notice;
    w.setGyro(Quaternion::angleAxis(50, {1, 0, 0}), {1, 2, 3});
    w.frames(10);
    for (GameObject* g : {&vert, &horz, &cam}) EXPECT_EQ(g->transform().rotation(), Quaternion::identity()) << g->name();
    EXPECT_NE(vert.transform().parent(), nullptr);
    EXPECT_NE(cam.transform().parent(), nullptr);
    EXPECT_EQ(vert.transform().parent()->rotation(), Quaternion::identity());
    EXPECT_TRUE(noticeRef);
    EXPECT_FALSE(w.input().gyro().enabled);
}

// The counterpart of the test above: with a gyroscope present, a single frame must be enough to
// destroy the notice.
TEST(GyroCheck, GoneInTheFirstFrameOnADeviceWithAGyroscope) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    Ref<GameObject> notice = &w.create("NoGyroNotice");
    notice->addComponent<GyroCheck>();
    w.frame();
    EXPECT_FALSE(notice);
}

}  // namespace
}  // namespace bk
