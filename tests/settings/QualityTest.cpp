/*
 * Tests the quality selector, the frame rate watchdog and the two components that force a
 * terrain's detail distance, each in a small world built by hand. The selector tests share a
 * fixture that sets the stored value and the engine's level while the panel is closed, then
 * activates it and runs a frame so the selector picks them up. The watchdog tests run frames of a
 * fixed length and note when the level drops. Both parts meet in the quality service, whose level
 * can be moved with or without its expensive settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings/IncreaseDrawDistance.h"
#include "game/settings/IncreaseDrawDistanceInEditor.h"
#include "game/settings/Quality.h"
#include "game/settings/QualityControll.h"
#include "platform/render/Components.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

/// An options panel holding the selector and its label, closed until open() is called.
struct SelectorTest : ::testing::Test {
    // The panel is closed again at the end, so a test can prepare the settings and the level
    // before the selector sees its first frame.
    SelectorTest() {
        panel.addComponent<RectTransform>();
        label.addComponent<Text>();
        selector.CurrentQualityText = &label;
        panel.setActive(false);
    }
    /// Opens the panel with `stored` kept in "Quality" and `level` in effect (with its expensive
    /// settings), as the game left them.
    void open(int stored, int level) {
        // Both values must be in place before the panel is activated, because the selector shows
        // the level it finds on opening.
        w.settings.setInt("Quality", stored);
        engineLevel().setLevel(level);
        panel.setActive(true);
        w.frame();
    }
    std::string shown() { return label.getComponent<Text>()->text; }
    QualitySettings& engineLevel() { return w.engine.services().quality; }

    // Members are built in the order declared: the world makes the panel, the label needs the
    // panel as its parent, and the selector is added to it. Reordering them would use references
    // that are not bound yet.
    test::TestWorld w{1, 1.0f / 60.0f, false};
    GameObject& panel = w.create("OptionsPanel");
    GameObject& label = w.create("CurrentQuality", &panel);
    Quality& selector = panel.addComponent<Quality>();
};

TEST_F(SelectorTest, OpeningShowsTheLevelInEffectAndChangesNothing) {
    struct Case {
        int stored, level, expensive;   // what the launch and the watchdog left
        const char* label;
    };
    const Case cases[] = {{0, 0, 0, "Low"},         {1, 1, 1, "Medium/Low"}, {2, 2, 2, "Medium"},
                          {3, 3, 3, "Medium/High"}, {4, 4, 4, "High"},       {9, 5, 5, "Ultra"},
                          // the watchdog lowered the stored choice, or a fresh start's Ultra
                          {4, 1, 4, "Medium/Low"},  {0, 3, 2, "Medium/High"}};
    for (const Case& c : cases) {
        // Closing the panel makes the activation below a real opening for the second and later
        // cases too.
        panel.setActive(false);
        w.settings.setInt("Quality", c.stored);
        // The first call sets both numbers and the second, with false, moves the level alone. For
        // {4, 1, 4} that gives level 4 with expensive 4, then level 1 with expensive still 4.
        engineLevel().setLevel(c.expensive);
        engineLevel().setLevel(c.level, false);
        panel.setActive(true);
        w.frame();
        EXPECT_EQ(shown(), c.label) << c.stored << " " << c.level;
        EXPECT_EQ(engineLevel().level(), c.level) << c.stored << " " << c.level;
        EXPECT_EQ(engineLevel().expensiveLevel(), c.expensive) << c.stored << " " << c.level;
        EXPECT_EQ(w.settings.getInt("Quality"), c.stored) << "opening rewrote the stored value";
    }
}

TEST_F(SelectorTest, AStepStartsFromTheLevelShownAndAppliesAndStoresIt) {
    // The watchdog took a stored High down to Medium/Low: one step up is Medium, everything of it.
    w.settings.setInt("Quality", 4);
    engineLevel().setLevel(4);
    engineLevel().setLevel(1, false);
    panel.setActive(true);
    w.frame();
    // The step counts from the level shown, 1, and so reaches 2. Counting from the stored 4 would
    // give 5.
    selector.QualityUp();
    w.frame();
    EXPECT_EQ(shown(), "Medium");
    EXPECT_EQ(w.settings.getInt("Quality"), 2);
    EXPECT_EQ(engineLevel().level(), 2);
    EXPECT_EQ(engineLevel().expensiveLevel(), 2);
}

TEST_F(SelectorTest, AStoredNineStaysUpAtUltraAndStepsDownToHigh) {
    open(9, 5);
    selector.QualityUp();
    w.frame();
    EXPECT_EQ(w.settings.getInt("Quality"), 9) << "a step up at Ultra wrote something";
    EXPECT_EQ(shown(), "Ultra");
    // The step down counts from level 5 in effect, not from the stored 9, so 4 is written and not
    // 8.
    selector.QualityDown();
    w.frame();
    EXPECT_EQ(w.settings.getInt("Quality"), 4);
    EXPECT_EQ(shown(), "High");
    EXPECT_EQ(engineLevel().level(), 4);
    EXPECT_EQ(engineLevel().expensiveLevel(), 4);
}

TEST_F(SelectorTest, DownAtLowChangesAndWritesNothing) {
    // The level is set without touching the settings, so the key can appear later only if the
    // selector writes it.
    engineLevel().setLevel(0);   // nothing stored, and Low in effect
    panel.setActive(true);
    w.frame();
    ASSERT_EQ(shown(), "Low");
    selector.QualityDown();
    w.frames(2);
    EXPECT_FALSE(w.settings.hasKey("Quality"));
    EXPECT_EQ(engineLevel().level(), 0);
}

TEST_F(SelectorTest, AQuickDoublePressIsAppliedOnceAtTheLevelReached) {
    open(2, 2);
    // Both presses come before a frame runs, so they add up from 2 to 4 while the engine stays at
    // 2. The next frame applies and stores the sum once.
    selector.QualityUp();
    selector.QualityUp();
    EXPECT_EQ(engineLevel().level(), 2) << "applied before the late update";
    w.frame();
    EXPECT_EQ(w.settings.getInt("Quality"), 4);
    EXPECT_EQ(shown(), "High");
    EXPECT_EQ(engineLevel().level(), 4);
}

TEST_F(SelectorTest, TheButtonsGreyWhereTheyCanGoNoFurther) {
    GameObject& down = w.create("QualityDownButton", &panel);
    GameObject& up = w.create("QualityUpButton", &panel);
    down.addComponent<Button>();
    up.addComponent<Button>();
    selector.downButton = &down;
    selector.upButton = &up;
    // Checks both buttons together; the text tells which of the four situations failed.
    auto shows = [&](bool downOn, bool upOn, const char* when) {
        EXPECT_EQ(down.getComponent<Button>()->interactable, downOn) << when;
        EXPECT_EQ(up.getComponent<Button>()->interactable, upOn) << when;
    };
    open(0, 0);
    shows(false, true, "at Low");
    selector.QualityUp();
    w.frame();
    shows(true, true, "at Medium/Low");
    // Without closing first, the activation in open() would change nothing on a panel that is
    // already active.
    panel.setActive(false);
    open(5, 5);
    shows(true, false, "at Ultra");
    selector.QualityDown();
    w.frame();
    shows(true, true, "at High");
}

/// The watchdog alone at a steady frame rate; returns the times at which the level changed.
struct Step {
    float time;
    int level;
};
// Builds a world of its own for each run, so no state carries over. The level is compared with
// that of the previous frame, and a change is noted with the world's time after that frame. The
// expensive level is checked in each frame too, since the watchdog may lower just the cheap part.
std::vector<Step> watch(float fps, int startLevel, float seconds, bool& stillEnabled) {
    test::TestWorld w(1, 1.0f / fps, false);
    QualitySettings& q = w.engine.services().quality;
    q.setLevel(startLevel);
    auto& dog = w.create("QualityControll").addComponent<QualityControll>();
    std::vector<Step> steps;
    int last = q.level();
    for (float t = 0; t < seconds; t += w.dt) {
        w.frame();
        if (q.level() != last) steps.push_back({w.time().time(), q.level()});
        last = q.level();
        EXPECT_EQ(q.expensiveLevel(), startLevel) << "the watchdog applied an expensive change";
    }
    stillEnabled = dog.enabled();
    return steps;
}

TEST(QualityControll, AtThirtyFramesASecondStepsDownFromTheLevelInEffectOnceASecond) {
    struct Case {
        int start;
        std::vector<int> levels;   // the levels set, one a second from 2.25 s on
    };
    // Starting at 5 takes five steps, the last near 6.25 s, so the 12 s run leaves room to see
    // that nothing follows. Starting at 0 there is nothing left to lower.
    const Case cases[] = {{5, {4, 3, 2, 1, 0}}, {3, {2, 1, 0}}, {1, {0}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        bool enabled = true;
        std::vector<Step> steps = watch(30, c.start, 12, enabled);
        // Stops here on a different count, since the loop indexes both lists with the same i.
        ASSERT_EQ(steps.size(), c.levels.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].level, c.levels[i]);
            // 2 s of waiting and a quarter second of samples, then one judgement a second (a
            // frame either way for the rounding of 1/30 s).
            EXPECT_NEAR(steps[i].time, 2.25f + static_cast<float>(i), 0.07f) << i;
        }
        // The watchdog has switched itself off by the end, including the run that began at Low and
        // made no step.
        EXPECT_FALSE(enabled);
    }
}

TEST(QualityControll, ALevelChosenMeanwhileIsWhereTheNextStepStartsFrom) {
    test::TestWorld w(1, 1.0f / 30.0f, false);
    QualitySettings& q = w.engine.services().quality;
    q.setLevel(5);
    w.create("QualityControll").addComponent<QualityControll>();
    // 2.4 s lies between the first judgement near 2.25 s and the second near 3.25 s, so one step
    // has been made. The one-second runs below cover one further judgement each.
    w.seconds(2.4f);
    ASSERT_EQ(q.level(), 4);
    q.setLevel(2);   // the player picks Medium
    w.seconds(1);
    EXPECT_EQ(q.level(), 1);
    q.setLevel(4);   // and then High: the watchdog goes on from there, never above it
    w.seconds(1);
    EXPECT_EQ(q.level(), 3);
}

TEST(QualityControll, AtSixtyFramesASecondNeverTouchesTheLevel) {
    bool enabled = true;
    EXPECT_TRUE(watch(60, 2, 10, enabled).empty());
    // A good frame rate ends the watch as well: the component is off although it changed nothing.
    EXPECT_FALSE(enabled);
}

TEST(QualityControll, PausedFramesAreNoSamples) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    QualitySettings& q = w.engine.services().quality;
    q.setLevel(3);
    auto& dog = w.create("QualityControll").addComponent<QualityControll>();
    // 2.1 s is past the two seconds of waiting but inside the quarter second of sampling, so the
    // pause falls in the middle of the samples. The level must hold and the watchdog must still
    // finish after time runs again.
    w.seconds(2.1f);
    w.time().setTimeScale(0);
    w.seconds(1);
    w.time().setTimeScale(1);
    w.seconds(1);
    EXPECT_EQ(q.level(), 3);
    EXPECT_FALSE(dog.enabled());
}

TEST(IncreaseDrawDistance, ForcesTheTerrainsDetailDistance) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& ground = w.create("Terrain");
    auto& terrain = ground.addComponent<Terrain>();
    ground.addComponent<IncreaseDrawDistance>();
    w.frame();
    EXPECT_FLOAT_EQ(terrain.detailObjectDistance, 1000);

    GameObject& other = w.create("Terrain2");
    auto& terrain2 = other.addComponent<Terrain>();
    // 650 differs from the 1000 forced above, which shows that this component uses its own
    // distance field.
    other.addComponent<IncreaseDrawDistanceInEditor>().distance = 650;
    w.frame();
    EXPECT_FLOAT_EQ(terrain2.detailObjectDistance, 650);
}

TEST(IncreaseDrawDistance, InTheEditorWithoutATerrainLogsOnceAndStops) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& rock = w.create("Rock");
    auto& forced = rock.addComponent<IncreaseDrawDistanceInEditor>();
    // A component that stayed enabled could log again in a later frame, so ten frames must still
    // give a single error.
    w.frames(10);
    const std::vector<std::string> errors = w.log().lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Rock is not a terrain"), std::string::npos) << errors[0];
    EXPECT_FALSE(forced.enabled());
}

}  // namespace
}  // namespace bk
