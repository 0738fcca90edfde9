// Vibration on release and on tower hits, and the screen shake that reduce motion turns off.
#include <gtest/gtest.h>

#include <cmath>

#include "game/aiming/CameraAdjustments.h"
#include "game/castle/CastleHealth.h"
#include "platform/render/Components.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

/// The whole game, started, with the vibration choice as given (-1: none stored) on a phone or not.
class Vibrations : public ::testing::Test {
protected:
    // A stored value of -1 leaves the setting unwritten, so the default decides. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    void start(int stored, bool phone) {
        if (stored >= 0) w.settings.setInt("Vibration", stored);
        w.engine.services().haptics.handheld = phone;
        w.buildCastle();
        ASSERT_TRUE(w.startGame());
        w.vibrations.clear();   // the menus asked for nothing, but start from a clean record
    }
    /// Draws for half a second and lets go.
    void shoot() {
        w.touchDown();
        w.seconds(0.5f);
        w.touchUp();
        w.frames(2);
    }
    // Damages the first tower directly, without needing a shot to land, then runs a frame so that
    // the request is presented and recorded.
    void hitTower() {
        GameObject* tower = w.scene().findGameObjectsWithTag("Tower").front();
        tower->getComponent<CastleHealth>()->Damage(5);
        w.frame();
    }
    test::TestWorld w;
};

// Stored as on but not on a phone, which shows that an explicit choice outweighs the device's
// default.
TEST_F(Vibrations, AShortBuzzOnReleaseAndAStrongerOneOnATowerHit) {
    start(1, false);
    shoot();
    ASSERT_EQ(w.vibrations.size(), 1u);
    // Copied rather than referenced, because the tower hit appends to the vector and may move its
    // elements.
    const Vibration release = w.vibrations[0];
    EXPECT_GT(release.seconds, 0);
    EXPECT_LE(release.seconds, 0.05f) << "a short buzz";
    hitTower();
    ASSERT_EQ(w.vibrations.size(), 2u);
    const Vibration hit = w.vibrations[1];
    EXPECT_GT(hit.seconds, release.seconds);
    EXPECT_GT(hit.strength, release.strength);
    EXPECT_EQ(hit.strength, 1);
}

// Run as a phone, where the default is on, so the silence can only come from the stored 0.
TEST_F(Vibrations, NoneWhileTheToggleIsOff) {
    start(0, true);
    shoot();
    hitTower();
    EXPECT_TRUE(w.vibrations.empty());
}

TEST_F(Vibrations, OnByDefaultOnlyOnAPhone) {
    start(-1, true);
    shoot();
    EXPECT_EQ(w.vibrations.size(), 1u);
    // The second world stores no choice and leaves the handheld flag at its initial value; it goes
    // through both the shot and the tower hit, and neither may buzz.
    test::TestWorld desk;
    desk.buildCastle();
    ASSERT_TRUE(desk.startGame());
    desk.touchDown();
    desk.seconds(0.5f);
    desk.touchUp();
    desk.frames(2);
    GameObject* tower = desk.scene().findGameObjectsWithTag("Tower").front();
    tower->getComponent<CastleHealth>()->Damage(5);
    desk.frame();
    EXPECT_TRUE(desk.vibrations.empty());
}

// Of five requests, those of 0.1 and 0.2 seconds survive: 0, -1 and NaN all fail a test for being
// above 0. Their strengths of 2 and -1 are held to 1 and 0.
TEST(Haptics, TheNextPresentedFramePlaysWhatWasAskedOnce) {
    test::TestWorld w(1, 1.0f / 60, false);
    Haptics& h = w.engine.services().haptics;
    h.vibrate({0.1f, 2});
    h.vibrate({0, 1});
    h.vibrate({-1, 1});
    h.vibrate({std::nanf(""), 1});
    h.vibrate({0.2f, -1});
    w.frame();
    ASSERT_EQ(w.vibrations.size(), 2u) << "only lengths above 0 ask for something";
    EXPECT_EQ(w.vibrations[0].strength, 1) << "held within 0..1";
    EXPECT_EQ(w.vibrations[1].strength, 0);
    EXPECT_FLOAT_EQ(w.vibrations[1].seconds, 0.2f);
    w.frame();
    EXPECT_EQ(w.vibrations.size(), 2u) << "played once";
    EXPECT_TRUE(h.requested().empty());
}

/// The camera rig of the camera tests, with the reduce-motion choice as given.
struct ShakeRun {
    explicit ShakeRun(bool reduce) {
        w.settings.setInt("ReduceMotion", reduce ? 1 : 0);
        GameObject& r = w.create("Aim");
        r.transform().setPosition({0, 44, 0});
        GameObject& c = w.create("Main Camera", &r);
        c.setTag("MainCamera");
        c.addComponent<Camera>();
        adjust = &c.addComponent<CameraAdjustments>();
        adjust->container = &r;
        cam = &c;
        // Lets the camera settle at its resting place, 2 behind the pivot, before a test starts a
        // shake.
        w.frames(2);
    }
    // Both runs share one seed and time step, which makes their random numbers comparable.
    test::TestWorld w{1, 1.0f / 60.0f, false};
    GameObject* cam = nullptr;
    CameraAdjustments* adjust = nullptr;
};

TEST(ReduceMotion, TheCameraKeepsStillOnAHitAndTheGameDrawsTheSameNumbers) {
    ShakeRun still(true), shaken(false);
    still.adjust->ScreenShake();
    shaken.adjust->ScreenShake();
    float moved = 0;
    // Twelve frames at 1/60 s span the 0.2 s of the shake. Offsets are summed because a single
    // frame's may be close to zero.
    for (int i = 0; i < 12; ++i) {
        still.w.frame();
        shaken.w.frame();
        EXPECT_EQ(still.cam->transform().position(), Vector3(0, 44, -2)) << "frame " << i;
        moved += Vector3::distance(shaken.cam->transform().position(), {0, 44, -2});
    }
    EXPECT_GT(moved, 0.05f) << "without the choice the camera shakes";
    // One more draw from each world compares how far the generators have advanced; a still camera
    // that skipped its draws would leave the two out of step.
    EXPECT_EQ(still.w.engine.services().random.value(), shaken.w.engine.services().random.value())
        << "the same seed draws the same numbers after the shake either way";
}

}  // namespace
}  // namespace bk
