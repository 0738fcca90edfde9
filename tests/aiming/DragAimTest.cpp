#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/aiming/DragRules.h"
#include "game/aiming/GyroCheck.h"
#include "game/flow/Options.h"
#include "game/settings/PlayerChoices.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

/// Angles a and b apart, the short way round, degrees.
float apart(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

TEST(DragRules, ADragTurnsByTheSensitivityPerShorterSide) {
    // 720 pixels across the shorter side at 120 degrees: 1/6 degree a pixel.
    const struct {
        AimAngles from;
        Vector2 move;
        float sensitivity;
        AimAngles to;
    } cases[] = {
        {{0, 0}, {72, 0}, 120, {12, 0}},      // right turns right
        {{0, 0}, {-72, 0}, 120, {348, 0}},    // left turns left, across 0
        {{350, 0}, {72, 0}, 120, {2, 0}},     // and across 360
        {{0, 0}, {0, -72}, 120, {0, -12}},    // up looks up
        {{0, 10}, {0, 72}, 120, {0, 22}},     // down looks down
        {{0, 70}, {0, 720}, 120, {0, 80}},    // never more than 80 down
        {{0, -70}, {0, -720}, 120, {0, -80}}, // nor 80 up
        {{90, 0}, {72, 36}, 60, {96, 3}},     // half the sensitivity, half the turn
    };
    for (const auto& c : cases) {
        const AimAngles a = dragAim(c.from, c.move, 720, c.sensitivity);
        EXPECT_NEAR(a.heading, c.to.heading, 1e-3f) << c.move.x << " " << c.move.y;
        EXPECT_NEAR(a.pitch, c.to.pitch, 1e-3f) << c.move.x << " " << c.move.y;
    }
    // Read back from a rotation: pitch above 180 is looking up, beyond 80 either way it is held at 80.
    EXPECT_NEAR(aimOf({350, 90, 0}).pitch, -10, 1e-4f);
    EXPECT_NEAR(aimOf({350, 90, 0}).heading, 90, 1e-4f);
    EXPECT_NEAR(aimOf({89, 0, 0}).pitch, 80, 1e-4f);
    EXPECT_NEAR(aimOf({271, 0, 0}).pitch, -80, 1e-4f);
}

TEST(PlayerChoices, DefaultsByDeviceAndStoredChoicesReadBack) {
    MemorySettings s;
    EXPECT_FALSE(choice::aimByDrag(s, true)) << "a gyroscope answers: motion";
    EXPECT_TRUE(choice::aimByDrag(s, false)) << "none does: drag";
    EXPECT_TRUE(choice::vibrationOn(s, true)) << "on by default on a phone";
    EXPECT_FALSE(choice::vibrationOn(s, false));
    EXPECT_FALSE(choice::reduceMotion(s));
    EXPECT_FLOAT_EQ(choice::dragSensitivity(s), 120);
    s.setInt("AimByDrag", 1);
    s.setInt("Vibration", 0);
    s.setInt("ReduceMotion", 1);
    s.setFloat("dragSensitivity", 200);
    EXPECT_TRUE(choice::aimByDrag(s, true));
    EXPECT_FALSE(choice::vibrationOn(s, true));
    EXPECT_TRUE(choice::reduceMotion(s));
    EXPECT_FLOAT_EQ(choice::dragSensitivity(s), 200);
    s.setInt("AimByDrag", 0);
    EXPECT_FALSE(choice::aimByDrag(s, false)) << "the stored choice holds without a gyroscope too";
    // A value that is no choice reads as none; a sensitivity that turns nothing, or backwards, too.
    s.setInt("AimByDrag", 7);
    EXPECT_TRUE(choice::aimByDrag(s, false));
    for (float bad : {0.0f, -50.0f, 1e9f}) {
        s.setFloat("dragSensitivity", bad);
        EXPECT_FLOAT_EQ(choice::dragSensitivity(s), 120) << bad;
    }
}

/// The whole game, started, on a device with or without a gyroscope.
class DragAimGame : public ::testing::Test {
protected:
    void start(bool gyroscope) {
        if (!gyroscope) w.gyroAbsent();
        else w.setGyro(Quaternion::angleAxis(90, {1, 0, 0}));   // held upright: level
        w.buildCastle();
        ASSERT_TRUE(w.startGame());
        aim = w.scene().findPath("Camera Container/Aim");
        ASSERT_NE(aim, nullptr);
    }
    Vector3 angles() const { return aim->transform().eulerAngles(); }
    /// Touch 0 down at (x0, y), then moved to x1 in `steps` frames; the finger stays down.
    void drag(float x0, float y0, float x1, float y1, int steps = 4) {
        w.touchDown(x0, y0);
        w.frame();
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            w.touchMove(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
            w.frame();
        }
    }
    test::TestWorld w;
    GameObject* aim = nullptr;
};

TEST_F(DragAimGame, WithoutAGyroscopeTheDrawingFingerAimsAndShoots) {
    start(false);
    const Vector3 before = angles();
    // The headless screen is 720 pixels wide: 0.2 of it at 120 degrees a width is 24 degrees.
    drag(0.5f, 0.5f, 0.7f, 0.5f);
    EXPECT_NEAR(apart(angles().y, before.y + 24), 0, 1e-3f) << angles().y;
    // Up by 0.1 of the height (128 pixels of 1280) looks up by 128 / 6 degrees.
    w.touchMove(0.7f, 0.4f);
    w.frame();
    EXPECT_NEAR(apart(angles().x, 360 - 128.0f / 6), 0, 1e-3f) << angles().x;
    EXPECT_NEAR(angles().z, 0, 1e-3f);
    // Lifting shoots along the dragged view.
    const size_t arrows = w.scene().findGameObjectsWithTag("Arrow").size();
    w.touchUp();
    w.frames(2);
    EXPECT_EQ(w.scene().findGameObjectsWithTag("Arrow").size(), arrows + 1);
}

TEST_F(DragAimGame, PitchStopsEightyDegreesUpAndDown) {
    start(false);
    drag(0.5f, 0.1f, 0.5f, 0.9f);   // 1024 pixels down: 170 degrees asked
    EXPECT_NEAR(angles().x, 80, 1e-3f);
    w.touchUp();
    w.frame();
    drag(0.5f, 0.9f, 0.5f, 0.1f);
    EXPECT_NEAR(angles().x, 280, 1e-3f);
}

TEST_F(DragAimGame, WithAGyroscopeADragDoesNotTurnTheView) {
    start(true);
    const Vector3 before = angles();
    drag(0.5f, 0.5f, 0.9f, 0.2f);
    EXPECT_NEAR(apart(angles().y, before.y), 0, 1e-4f);
    EXPECT_NEAR(apart(angles().x, before.x), 0, 1e-4f);
    // The phone's turn still does.
    w.setGyro(Quaternion::angleAxis(90, {1, 0, 0}), {0, 1, 0});
    w.frames(10);
    EXPECT_GT(apart(angles().y, before.y), 5);
}

TEST_F(DragAimGame, ChoosingDragIgnoresTheGyroscope) {
    start(true);
    w.settings.setInt("AimByDrag", 1);
    w.frame();
    const Vector3 before = angles();
    w.setGyro(Quaternion::angleAxis(40, {1, 0, 0}), {0.5f, 1, 0.2f});
    w.frames(20);
    EXPECT_NEAR(apart(angles().y, before.y), 0, 1e-4f);
    EXPECT_NEAR(apart(angles().x, before.x), 0, 1e-4f);
    drag(0.5f, 0.5f, 0.4f, 0.5f);
    EXPECT_NEAR(apart(angles().y, before.y - 12), 0, 1e-3f);
    EXPECT_FALSE(w.input().cursor().captureForAiming) << "a desktop's mouse drags as a finger then";
}

TEST_F(DragAimGame, TheOptionsToggleStoresTheChoiceAndShowsIt) {
    start(false);
    GameObject* panel = w.scene().findPath("Canvas/OptionsPanel");
    ASSERT_NE(panel, nullptr);
    Options* options = panel->getComponent<Options>();
    ASSERT_NE(options, nullptr);
    options->EnterOptions();
    const auto label = [&](const char* path) { return panel->find(path)->getComponent<Text>()->text; };
    EXPECT_EQ(label("AimToggle/Label"), "Aim: Drag") << "no gyroscope: drag";
    EXPECT_EQ(label("VibrationToggle/State"), "Off") << "not a phone";
    EXPECT_EQ(label("ReduceMotionToggle/State"), "Off");
    const struct {
        const char* button;
        const char* key;
        int stored;
        const char* path;
        const char* shows;
    } presses[] = {
        {"AimToggle", "AimByDrag", 0, "AimToggle/Label", "Aim: Motion"},
        {"AimToggle", "AimByDrag", 1, "AimToggle/Label", "Aim: Drag"},
        {"VibrationToggle", "Vibration", 1, "VibrationToggle/State", "On"},
        {"ReduceMotionToggle", "ReduceMotion", 1, "ReduceMotionToggle/State", "On"},
        {"ReduceMotionToggle", "ReduceMotion", 0, "ReduceMotionToggle/State", "Off"},
    };
    for (const auto& p : presses) {
        ASSERT_TRUE(w.press(std::string("Canvas/OptionsPanel/") + p.button)) << p.button;
        EXPECT_EQ(w.settings.getInt(p.key), p.stored) << p.button;
        EXPECT_EQ(label(p.path), p.shows) << p.button;
    }
}

TEST_F(DragAimGame, TheNoticeSaysHowToAim) {
    start(false);
    GameObject* text = w.scene().findPath("Canvas/NoGyroscope/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getComponent<Text>()->text, GyroCheck::kDragText);
    w.settings.setInt("AimByDrag", 0);
    w.frame();
    EXPECT_EQ(text->getComponent<Text>()->text, GyroCheck::kMotionText);
}

/// The script: a drag turns the aim's heading without a gyroscope, and not with one.
std::string runScript(const std::string& lines) {
    test::TestWorld w;
    w.buildCastle();
    std::istringstream in(lines);
    std::ostringstream out, err;
    ScriptRunner runner(w.engine, w.dt, out, err);
    EXPECT_EQ(runner.run(in, "drag.txt"), 0) << err.str();
    return out.str();
}

TEST(DragAimScript, ADragTurnsTheHeadingOnlyWithoutAGyroscope) {
    const std::string play =
        "press StartMenu/StartScreen/StartButton\nseconds 8\n"
        "print \"Camera Container/Aim\" Transform.eulerAngles.y\n"
        "touch down 0.5 0.5\nframes 2\ntouch move 0.6 0.5\nframes 2\ntouch move 0.7 0.5\nframes 2\n"
        "print \"Camera Container/Aim\" Transform.eulerAngles.y\n";
    std::istringstream without(runScript("gyro absent\n" + play));
    float before = 0, after = 0;
    without >> before >> after;
    EXPECT_NEAR(apart(after, before + 24), 0, 1e-3f);
    std::istringstream with(runScript("gyro attitude 0.7071068 0 0 0.7071068\nsetting AimByDrag 0\n" + play));
    with >> before >> after;
    EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace bk
