/*
 * These tests play the opening of a game and read which coaching hint is on the screen. Each
 * launch builds a fresh world, loads the given settings, holds the phone level and starts the
 * game; the tests then touch, drag or tilt and compare the hint's text. The stored value
 * coachingDone links one launch to the next: once it is 1, no hint may show again. A test carries
 * it over by copying the settings and launching with the copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/bow/Shoot.h"
#include "game/castle/CastleHealth.h"
#include "game/flow/Coaching.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// The first game's hints in the whole castle scene, held upright and level.
class CoachingScene : public ::testing::Test {
protected:
    /// A fresh launch of the game with these stored settings.
    void launch(const Settings* from = nullptr, bool gyroscope = true) {
        // This frees the previous world together with its settings, so the pointer passed in must
        // not lead into them. Callers pass a copy of their own.
        w = std::make_unique<test::TestWorld>();
        // The missing gyroscope and the stored settings are in place before the castle is built
        // and the game starts.
        if (!gyroscope) w->gyroAbsent();
        if (from)
            for (const auto& [key, value] : from->values()) {
                // A value that is no int is read as a float; std::get throws if it holds anything
                // else.
                if (const int* i = std::get_if<int>(&value)) w->settings.setInt(key, *i);
                else w->settings.setFloat(key, std::get<float>(value));
            }
        w->buildCastle();
        w->setGyro(level());
        ASSERT_TRUE(w->startGame());
        w->seconds(1);   // the bow ready
    }
    // 90 degrees about x is level, and a smaller angle looks down: 70 is 20 degrees below the
    // horizon.
    static Quaternion level() { return Quaternion::angleAxis(90, {1, 0, 0}); }
    /// The hint on the screen, or "" when none shows.
    std::string hint() {
        GameObject* panel = w->scene().find("Canvas/Coaching/Hint");
        // A panel that is missing, switched off or under an inactive parent counts as no hint.
        if (!panel || !panel->activeInHierarchy()) return "";
        return w->scene().find("Canvas/Coaching/Hint/Text")->getComponent<Text>()->text;
    }
    std::unique_ptr<test::TestWorld> w;
};

TEST_F(CoachingScene, EachHintGoesOnceDoneAndNoneComesBackAfterARestart) {
    launch();
    EXPECT_EQ(hint(), "Hold to draw");
    w->touchDown();
    w->seconds(0.1f);
    EXPECT_EQ(hint(), "Hold to draw");   // a tap is not yet a draw
    // The touch has now lasted 0.3 s in all, which counts as a draw where 0.1 s did not.
    w->seconds(0.2f);
    EXPECT_EQ(hint(), "Release to shoot");
    w->touchUp();
    w->frames(2);
    EXPECT_EQ(hint(), "Turn your phone to aim");
    // Two of the three hints are done, but the flag waits for the last one.
    EXPECT_EQ(w->settings.getInt("coachingDone"), 0);
    w->setGyro(Quaternion::angleAxis(70, {1, 0, 0}));   // 20° down
    w->frames(2);
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(w->settings.getInt("coachingDone"), 1);

    // The next launch with the same settings: nothing, whatever the player does.
    const MemorySettings kept = w->settings;
    launch(&kept);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hint(), "");
        w->touchDown();
        w->seconds(0.5f);
        EXPECT_EQ(hint(), "");
        w->touchUp();
        w->seconds(1);
    }
}

// The tilt comes before the first draw. It leaves the draw hint standing but is remembered, so the
// release ends the coaching without asking for aim.
TEST_F(CoachingScene, AimingFirstSkipsItsHint) {
    MemorySettings motion;
    motion.setInt("AimByDrag", 0);
    launch(&motion);
    w->setGyro(Quaternion::angleAxis(70, {1, 0, 0}));
    w->frames(2);
    EXPECT_EQ(hint(), "Hold to draw");
    w->touchDown();
    w->seconds(0.3f);
    w->touchUp();
    w->frames(2);
    EXPECT_EQ(hint(), "");   // aimed already
    EXPECT_EQ(w->settings.getInt("coachingDone"), 1);
}

// Drag aiming is reached in two ways: by the stored choice, or with nothing stored on a device
// without a gyroscope.
TEST_F(CoachingScene, DragAimingSaysSoAndADragDismissesIt) {
    const struct {
        bool stored, gyroscope;
        const char* what;
    } cases[] = {{true, true, "AimByDrag 1"}, {false, false, "no choice stored, no gyroscope"}};
    for (const auto& c : cases) {
        MemorySettings drag;
        if (c.stored) drag.setInt("AimByDrag", 1);
        launch(&drag, c.gyroscope);
        // This touch is held still, so it draws and shoots without counting as a drag.
        w->touchDown();
        w->seconds(0.3f);
        w->touchUp();
        w->frames(2);
        EXPECT_EQ(hint(), "Drag to aim") << c.what;
        w->touchDown(0.5f, 0.5f);
        w->frame();
        // Ten moves of 0.03, a frame apart, carry the finger from 0.5 to 0.8 of the width.
        for (int i = 1; i <= 10; ++i) {
            w->touchMove(0.5f + 0.03f * static_cast<float>(i), 0.5f);
            w->frame();
        }
        w->touchUp();
        w->frames(2);
        EXPECT_EQ(hint(), "") << c.what;
    }
}

// No hint has been followed when the tower falls, yet the flag is set and the next launch shows
// none.
TEST_F(CoachingScene, TheFirstGameOverEndsThemUndone) {
    launch();
    EXPECT_EQ(hint(), "Hold to draw");
    w->scene().findWithTag("Tower")->getComponent<CastleHealth>()->Damage(100);
    w->seconds(6);   // the fade and the game-over view
    EXPECT_EQ(w->settings.getInt("coachingDone"), 1);
    const MemorySettings kept = w->settings;
    launch(&kept);
    EXPECT_EQ(hint(), "");
}

TEST_F(CoachingScene, TheHintTakesNoTouch) {
    launch();
    GameObject* panel = w->scene().find("Canvas/Coaching/Hint");
    const Screen& s = w->input().screen();
    const Rect r = UiSystem::screenRectOf(*panel, static_cast<float>(s.width), static_cast<float>(s.height));
    // A touch on the hint itself draws the bow and shoots as anywhere else.
    w->touchDown((r.x + r.w / 2) / static_cast<float>(s.width), (r.y + r.h / 2) / static_cast<float>(s.height));
    w->seconds(0.5f);
    Shoot* shoot = w->scene().find("Main Camera")->getComponent<Shoot>();
    // The draw time matches the 0.5 s the finger was down, so the bow got the touch from its
    // start.
    EXPECT_NEAR(shoot->GetDrawTime(), 0.5f, 0.02f);
    w->touchUp();
    w->frames(2);
    bool flying = false;
    // The tag alone is not enough: an object must also bear the clone's name to count as a shot
    // arrow.
    for (GameObject* g : w->scene().findGameObjectsWithTag("Arrow")) flying |= g->name() == "Arrow(Clone)";
    EXPECT_TRUE(flying);
}

}  // namespace
}  // namespace bk
