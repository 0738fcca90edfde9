// Pausing a round through the real pause button and panel.
#include <gtest/gtest.h>

#include "game/castle/CastleHealth.h"
#include "game/flow/StartCamMovement.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// Each test starts inside a running round, reached by pressing the start button and waiting out
// the camera's flight. The world is a plain member, so every test gets a fresh one and no pause or
// time scale carries over.
class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        w.frame();
        ASSERT_TRUE(w.press("StartMenu/StartScreen/StartButton"));
        GameObject* cam = find("StartCamera");
        // The start camera switching itself off is the sign that the flight is over and the game
        // has begun. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(w.runUntil([&] { return !cam->activeSelf(); }, 5));
        w.seconds(1);   // the bow is ready
    }
    GameObject* find(const std::string& path) { return w.scene().findPath(path); }
    size_t arrows() { return w.scene().findGameObjectsWithTag("Arrow").size(); }
    test::TestWorld w;
};

TEST_F(PauseTest, PauseAndResumeStopTimeAndLooseNoArrow) {
    ASSERT_TRUE(find("Canvas/PauseControls/PauseButton")->activeInHierarchy());
    // Taken before the pause, so the later checks measure the change in arrows rather than rely on
    // a fixed count.
    const size_t before = arrows();
    ASSERT_TRUE(w.press("Canvas/PauseControls/PauseButton"));
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0);
    EXPECT_TRUE(find("Canvas/PausePanel")->activeSelf());
    EXPECT_FALSE(find("Canvas/PauseControls/PauseButton")->activeSelf());
    // Nothing moves while paused; a tap on the panel itself shoots nothing either.
    const float t = w.time().time();
    // Frames still run at time scale 0; it is the game clock that stands still. That is why the
    // buttons can still be pressed below.
    w.seconds(1);
    EXPECT_FLOAT_EQ(w.time().time(), t);
    w.tap(0.1f, 0.9f);
    ASSERT_TRUE(w.press("Canvas/PausePanel/Box/ResumeButton"));
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1);
    EXPECT_FALSE(find("Canvas/PausePanel")->activeSelf());
    EXPECT_TRUE(find("Canvas/PauseControls/PauseButton")->activeSelf());
    // Gives a shot that was held back during the pause time to appear before the arrows are
    // counted.
    w.seconds(0.5f);
    EXPECT_EQ(arrows(), before);
    // An ordinary tap on the field still shoots.
    w.tap(0.5f, 0.5f);
    w.frame();
    // Shows that shooting works at all, without which the unchanged count above would prove
    // little.
    EXPECT_EQ(arrows(), before + 1);
}

TEST_F(PauseTest, QuitRunsTheWholeFallOfTheTowerToTheWheel) {
    auto* tower = find("Tower")->getComponent<CastleHealth>();
    ASSERT_TRUE(w.press("Canvas/PauseControls/PauseButton"));
    ASSERT_TRUE(w.press("Canvas/PausePanel/Box/QuitButton"));
    EXPECT_FALSE(find("Canvas/PausePanel")->activeSelf());
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.3f);   // slow motion, set by the fall's first step
    EXPECT_FLOAT_EQ(tower->health, 0);
    ASSERT_TRUE(w.runUntil([&] { return find("Screens/SpinScreen")->activeSelf(); }, 5));
    EXPECT_FALSE(tower->enabled());
    EXPECT_TRUE(find("EndCamera")->activeSelf());
    EXPECT_FALSE(find("Canvas/PauseControls/PauseButton")->activeInHierarchy());
    EXPECT_EQ(arrows(), 0u);
    // The end camera is already active here, but it needs a frame of its own to reset the time
    // scale.
    w.frame();
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1);   // the end camera brings normal time back
}

TEST_F(PauseTest, APauseWhileTheTowerFallsGoesWithTheGameOver) {
    // Takes the tower's whole health, so the fall is already under way when the pause button is
    // pressed five frames later.
    find("Tower")->getComponent<CastleHealth>()->Damage(100);
    w.frames(5);
    ASSERT_TRUE(w.press("Canvas/PauseControls/PauseButton"));
    EXPECT_TRUE(find("Canvas/PausePanel")->activeSelf());
    ASSERT_TRUE(w.runUntil([&] { return find("Screens/SpinScreen")->activeSelf(); }, 5));   // the fall goes on
    // Neither Resume nor Quit was pressed, so it is the game over that has to close the panel.
    EXPECT_FALSE(find("Canvas/PausePanel")->activeSelf());
    EXPECT_FALSE(find("Canvas/PauseControls/PauseButton")->activeInHierarchy());
    w.frame();
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1);
}

}  // namespace
}  // namespace bk
