#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

bool inView(Vector3 s) { return s.z > 0.3f && std::fabs(s.x) < 0.95f && std::fabs(s.y) < 0.95f; }

// The held bow as the player sees it, in the whole castle scene driven by the gyroscope: where the
// equipped bow lands on a 16:9 screen, -1 to 1 across and up, from the camera that draws it.
class HeldBowView : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        bowCam = w.scene().find("Aim/Bow Camera");   // before the rig is put in its container
        bow = w.scene().find("Bows/Hand/bowDefault");
        ASSERT_TRUE(bowCam && bow);
        ASSERT_TRUE(w.startGame());
    }
    /// The phone held upright and tilted `down` degrees below level (negative looks up).
    static Quaternion tilted(float down) { return Quaternion::angleAxis(90 - down, {1, 0, 0}); }
    /// Where the bow shows; z is its distance along the view (behind the camera when negative).
    Vector3 onScreen() const {
        EXPECT_TRUE(bow->activeInHierarchy());   // the equipped bow, shown from the first frame
        const Transform& c = bowCam->transform();
        const Vector3 v = Quaternion::inverse(c.rotation()) * (bow->transform().position() - c.position());
        const float fov = bowCam->getComponent<Camera>()->fieldOfView;
        const float tanY = std::tan(fov * 0.5f * 3.1415927f / 180);
        return {v.x / (v.z * tanY * 16 / 9), v.y / (v.z * tanY), v.z};
    }
    /// Settles `down` degrees below level and returns where the bow rests there.
    Vector3 rest(float down = 0) {
        w.setGyro(tilted(down));
        w.seconds(2);
        return onScreen();
    }
    test::TestWorld w;
    GameObject *bowCam = nullptr, *bow = nullptr;
};

void expectAt(Vector3 s, Vector3 home, float eps, const char* what) {
    EXPECT_TRUE(inView(s)) << what << ": " << s.x << ", " << s.y << " at " << s.z;
    EXPECT_NEAR(s.x, home.x, eps) << what;
    EXPECT_NEAR(s.y, home.y, eps) << what;
}

TEST_F(HeldBowView, StartingTiltedDownShowsTheBow) {
    w.setGyro(tilted(30));
    w.frame();
    w.seconds(1);
    const Vector3 first = onScreen();
    const Vector3 home = rest(30);
    EXPECT_GT(home.x, 0.05f);   // low and to the right of the crosshair
    EXPECT_LT(home.y, -0.05f);
    expectAt(first, home, 0.05f, "started 30 down");
}

TEST_F(HeldBowView, InViewFromTwentyUpToSixtyDown) {
    const Vector3 home = rest(60);
    w.setGyro(tilted(-20));
    w.seconds(1);
    for (float down = -20; down <= 60; down += 1) {   // 80 degrees in 1.3 s, one degree a frame
        w.setGyro(tilted(down));
        w.frame();
        const Vector3 s = onScreen();
        EXPECT_TRUE(inView(s)) << down << " down: " << s.x << ", " << s.y;
    }
    w.seconds(0.5f);
    expectAt(onScreen(), home, 0.05f, "settled 60 down");
}

TEST_F(HeldBowView, BackInPlaceHalfASecondAfterAOneFrameTurn) {
    const Vector3 home = rest(30);
    for (float turn : {90.0f, 180.0f, -90.0f}) {
        w.setGyro(tilted(30));
        w.seconds(1);
        w.setGyro(tilted(30), {0, -turn, 0});   // the heading rig turns by the rate, in degrees, per frame
        w.frame();
        w.setGyro(tilted(30));
        for (int f = 0; f < 30; ++f) {
            w.frame();
            EXPECT_TRUE(inView(onScreen())) << "turn " << turn << ", frame " << f;
        }
        expectAt(onScreen(), home, 0.05f, "half a second after the turn");
    }
}

}  // namespace
}  // namespace bk
