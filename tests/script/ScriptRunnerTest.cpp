/*
 * Feeds short scripts to a ScriptRunner inside the test process and checks three things: the exit
 * status, the exact text printed, and what became of the world. Status 0 means the script ran
 * through, 1 that an expectation failed, 2 that a line could not be run. The fixture builds a
 * small scene once per test, and its run() puts a new runner on that same world for each script.
 * Scene, input, settings and clock therefore carry over from one run to the next within a test,
 * while the captured output starts empty each time.
 */
#include "platform/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/Backend.h"
#include "platform/render/Components.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

/// Counts button presses and keeps a label; Add takes a number, Rename a text.
class Counter final : public Behaviour {
    BK_COMPONENT(Counter)
public:
    // Changed by Add alone, which both the button's listener and script calls go through, so one
    // number shows the sum of both.
    int count = 0;
    float speed = 1.5f;
    std::string label = "none";
    Vector3 target{1, 2, 3};

    // Prints as null until a test points it at an object, and then as that object's path.
    Ref<GameObject> other;

    // The int parameter sets what a script may pass: "many" is refused as not a number, and
    // 2147483648, one past the largest int, as out of range.
    void Add(int n) { count += n; }
    // Takes its argument as text, so a script's bare 7 becomes the label "7".
    void Rename(std::string s) { label = std::move(s); }
    // Returns a value, so calling it from a script prints a line. 1e39 is refused as an argument
    // because a float ends near 3.4e38.
    float Half(float x) { return x / 2; }
    // Strictly greater: with a count of 2, IsAbove 1 is true and IsAbove 2 is false.
    bool IsAbove(int n) { return count > n; }
    // The names given here are the words scripts use. Their order is the order of the printed JSON
    // and of the operations listed in error messages, so reordering or adding an entry changes
    // texts that the tests compare in full. The printed "enabled" comes after these fields without
    // being named here.
    void inspect(Inspector& in) override {
        in.field("count", count);
        in.field("speed", speed);
        in.field("label", label);
        in.field("target", target);
        in.field("other", other);
        in.op("Add", &Counter::Add, this);
        in.op("Rename", &Counter::Rename, this);
        in.op("Half", &Counter::Half, this);
        in.op("IsAbove", &Counter::IsAbove, this);
    }
};

/// Ground, a camera, and a canvas with a counting button, a money text and a volume slider.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gets no component of its own, which is why the error for a wrong component on it lists
        // just GameObject and Transform. It stays at y = 0, the value the tolerance cases rely on.
        world.create("Ground").transform().setLocalScale({10, 1, 10});
        GameObject& cam = world.create("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        cam.transform().setPosition({0, 5, -10});
        // The printing test still expects height 5 and velocity -2 after two frames, so this world
        // must neither move the body nor pull it down.
        cam.addComponent<Rigidbody>().setVelocity({0, -2, 0});  // a computed vector field
        // A child of the camera, so that switching the camera off shows up in activeInHierarchy
        // here without touching this object itself.
        world.create("Camera Container", &cam);

        GameObject& canvas = world.create("HUD");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>().stretch();
        GameObject& button = world.create("Add", &canvas);
        button.addComponent<RectTransform>().place({0.5f, 0.25f}, {200, 100});
        button.addComponent<Image>();
        // Points into a component owned by the world, so it is good only while the button object
        // lives.
        counter = &button.addComponent<Counter>();
        // Reads the counter member at the moment of the press, not now. Each press adds 1 to the
        // same count that a script's Counter.Add changes.
        button.addComponent<Button>().addListener([this] { counter->Add(1); });
        // Has a Text but no Slider, which makes it the object for refused slider commands and for
        // text comparisons.
        GameObject& money = world.create("Money", &canvas);
        money.addComponent<RectTransform>().place({0.5f, 0.9f}, {300, 80});
        money.addComponent<Text>().text = "Gold: 11";
        GameObject& slider = world.create("Volume", &canvas);
        slider.addComponent<RectTransform>().place({0.5f, 0.6f}, {400, 60});
        slider.addComponent<Slider>();
    }

    /// Runs a script; returns its exit status and fills out/err.
    int run(const std::string& script) {
        // Emptied first, so a test that runs several scripts compares only the text of the last
        // one.
        out.str("");
        err.str("");
        std::istringstream in(script);
        // A new runner for each script: line numbers start again at 1, but whatever an earlier
        // script did to the world is still there.
        ScriptRunner runner(world.engine, world.dt, out, err);
        // The name is only a label for messages, which begin "bowkeep: test.txt:LINE:"; the script
        // itself comes from the string stream.
        return runner.run(in, "test.txt");
    }

    // A frame lasts 1/60 s, and frame counts and clock values in the tests follow from it: half a
    // second is 30 frames, two frames are 0.0333 s.
    test::TestWorld world{1, 1.0f / 60.0f, false};
    Counter* counter = nullptr;
    std::ostringstream out, err;
};

// Naming a component prints it whole as an object, and each further dotted word goes one step
// deeper, down to a single number such as color.a. Floats keep their point (5.0) while ints have
// none (count is 0), so the output also shows the type.
TEST_F(ScriptRunnerTest, PrintsFieldsAsJson) {
    ASSERT_EQ(run("# the camera\n"
                  "frames 2\n"
                  "print \"Main Camera\" Transform.position\n"
                  "print \"Main Camera\" Transform.position.y\n"
                  "print HUD/Money Text.text\n"
                  "print HUD/Add Counter\n"
                  "print \"Main Camera/Camera Container\" GameObject.activeInHierarchy\n"
                  "print HUD/Add Image.color.a\n"
                  "print \"Main Camera\" Rigidbody.velocity.y\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(),
              "{\"x\":0.0,\"y\":5.0,\"z\":-10.0}\n"
              "5.0\n"
              "\"Gold: 11\"\n"
              "{\"count\":0,\"speed\":1.5,\"label\":\"none\",\"target\":{\"x\":1.0,\"y\":2.0,\"z\":3.0},\"other\":null,"
              "\"enabled\":true}\n"
              "true\n"
              "1.0\n"
              "-2.0\n");
}

TEST_F(ScriptRunnerTest, AUiElementsScreenRectIsInWindowPixelsFromTheTopLeft) {
    // At the canvas's own 1080x1920 a unit is a pixel: the button's 200x100, its anchor and pivot a
    // quarter of the way up, stands from x 540 − 100 = 440 and 1920 − 480 − 75 = 1365 pixels down.
    world.input().screen().width = 1080;
    world.input().screen().height = 1920;
    // The 75 in the sum above is the three quarters of the button's 100 that lie above its pivot.
    // The script runs no frame, so the rectangle must already follow the new window size when it
    // is read. The expect line gives the four numbers in printed order: x, y, width, height.
    ASSERT_EQ(run("print HUD/Add RectTransform.screenRect\n"
                  "print HUD/Add RectTransform.screenRect.height\n"
                  "expect HUD/Add RectTransform.screenRect == 440 1365 200 100\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "{\"x\":440.0,\"y\":1365.0,\"width\":200.0,\"height\":100.0}\n100.0\n");
}

// The lines build on each other: Add 3 and one press make the count 4. The camera is switched off
// before its child is looked up, so paths must still find objects under an inactive parent.
TEST_F(ScriptRunnerTest, SetCallPressAndSliderChangeTheScene) {
    ASSERT_EQ(run("set Ground Transform.position.y 2.5\n"
                  "set HUD/Add Counter.label \"two words\"\n"
                  "set HUD/Add Counter.target 4 5 6\n"
                  "call HUD/Add Counter.Add 3\n"
                  "call HUD/Add Counter.Rename 7\n"
                  "press HUD/Add\n"
                  "slider HUD/Volume 0.25\n"
                  "set \"Main Camera\" GameObject.active false\n"
                  "expect Ground Transform.position.y == 2.5\n"
                  "expect HUD/Add Counter.count == 4\n"
                  "expect HUD/Add Counter.label == 7\n"
                  "expect HUD/Add Counter.target.z >= 6\n"
                  "expect HUD/Volume Slider.value == 0.25\n"
                  "expect \"Main Camera/Camera Container\" GameObject.activeInHierarchy == false\n"),
              0)
        << err.str();
    EXPECT_EQ(counter->count, 4);
    // No line asks for frames, yet two have run: some of these commands run frames themselves, and
    // a change in how many would show here.
    EXPECT_EQ(world.engine.time().frameCount(), 2);
}

// A difference of 0.00005 passes as equal and 0.001 does not, so the tolerance lies between them.
// Text is compared exactly, capitals included. A comparison that is merely false gives 1; an
// unknown sign, an order asked of texts, or a word set against a number gives 2.
TEST_F(ScriptRunnerTest, ExpectationsCompareWithinATolerance) {
    struct Case {
        const char* line;
        int status;
    };
    // The ground stands at y = 0; the counter's speed is 1.5.
    const Case cases[] = {
        {"expect Ground Transform.position.y == 0.00005", 0},
        {"expect Ground Transform.position.y == 0.001", 1},
        {"expect Ground Transform.position.y != 0.001", 0},
        {"expect HUD/Add Counter.speed < 1.5", 1},
        {"expect HUD/Add Counter.speed <= 1.50005", 0},
        {"expect HUD/Add Counter.speed > 1.4", 0},
        {"expect HUD/Add Counter.speed >= 1.6", 1},
        {"expect HUD/Money Text.text == \"Gold: 11\"", 0},
        {"expect HUD/Money Text.text == \"Gold: 1\"", 1},
        {"expect HUD/Money Text.text != \"gold: 11\"", 0},
        {"expect Ground Transform.localScale == 10 1 10", 0},
        {"expect Ground GameObject.active == true", 0},
        {"expect Ground Transform.position.y ~ 0", 2},
        {"expect HUD/Money Text.text < \"Gold\"", 2},
        {"expect HUD/Add Counter.speed == fast", 2},
    };
    // The cases share one world, which works because an expect line changes nothing and runs no
    // frame; the frame count of 1 checked below depends on that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(c.line), c.status) << err.str();
    }
    run("frames 1\nexpect HUD/Add Counter.speed > 2\nframes 1");
    EXPECT_EQ(err.str(), "bowkeep: test.txt:2: expectation failed: expect HUD/Add Counter.speed > 2 (found 1.5)\n");
    EXPECT_EQ(world.engine.time().frameCount(), 1) << "the run stops at a failed expectation";
}

// The whole error text is compared, so a bad line must give exactly one message and nothing more.
// Scripts that open with "frames 1" show that the number is that of the failing line, not always
// 1.
TEST_F(ScriptRunnerTest, BadLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\njump 3", "bowkeep: test.txt:2: unknown command \"jump\"\n"},
        {"print Nowhere", "bowkeep: test.txt:1: no object at path \"Nowhere\"\n"},
        {"print \"Main Camera/Lens\"", "bowkeep: test.txt:1: no object at path \"Main Camera/Lens\"\n"},
        {"print Ground Camera.fieldOfView", "bowkeep: test.txt:1: \"Ground\" has no \"Camera\" (it has GameObject, Transform)\n"},
        {"print \"Main Camera\" Camera.zoom", "bowkeep: test.txt:1: Camera on \"Main Camera\" has no field \"zoom\" (fields: fieldOfView, enabled)\n"},
        {"call HUD/Add Counter.Add", "bowkeep: test.txt:1: Counter.Add wants 1 argument(s)\n"},
        {"call HUD/Add Counter.Add many", "bowkeep: test.txt:1: Counter.Add wants a number\n"},
        {"call HUD/Add Counter.Jump", "bowkeep: test.txt:1: Counter on \"HUD/Add\" has no operation \"Jump\" (operations: Add, Rename, Half, IsAbove)\n"},
        {"set HUD/Add Counter.count 1.5", "bowkeep: test.txt:1: Counter.count wants a whole number\n"},
        {"frames -1", "bowkeep: test.txt:1: frames wants a whole number from 0 to 100000000, not \"-1\"\n"},
        {"frames 100000001", "bowkeep: test.txt:1: frames wants a whole number from 0 to 100000000, not \"100000001\"\n"},
        // 40,000,000 s at 60 frames a second would be 2.4 billion frames, past what a count holds.
        {"seconds 40000000", "bowkeep: test.txt:1: seconds 40000000 would run more than 100000000 frames\n"},
        {"call HUD/Add Counter.Add 1e300",
         "bowkeep: test.txt:1: Counter.Add is out of range (a whole number from -2147483648 to 2147483647)\n"},
        {"call HUD/Add Counter.Add 2147483648",
         "bowkeep: test.txt:1: Counter.Add is out of range (a whole number from -2147483648 to 2147483647)\n"},
        {"call HUD/Add Counter.Half 1e39", "bowkeep: test.txt:1: Counter.Half is out of range for a number of the game\n"},
        {"set HUD/Add Counter.speed -1e39", "bowkeep: test.txt:1: Counter.speed is out of range for a number of the game\n"},
        {"set HUD/Add Counter.count 1e10",
         "bowkeep: test.txt:1: Counter.count is out of range (a whole number from -2147483648 to 2147483647)\n"},
        {"touch down 0.5", "bowkeep: test.txt:1: usage: touch [FINGER] down X Y\n"},
        {"touch 10 down 0.5 0.5", "bowkeep: test.txt:1: touch wants a whole number from 0 to 9, not \"10\"\n"},
        {"touch 1 wave", "bowkeep: test.txt:1: usage: touch [FINGER] down X Y | touch [FINGER] move X Y | touch [FINGER] up | "
                         "touch [FINGER] cancel\n"},
        {"setting coins lots", "bowkeep: test.txt:1: setting: \"lots\" is not a number\n"},
        {"setting coins 5000000000", "bowkeep: test.txt:1: setting coins is out of range (a whole number from -2147483648 to 2147483647)\n"},
        {"print Time speed", "bowkeep: test.txt:1: Time has no field \"speed\" (fields: timeScale, fixedDeltaTime, deltaTime, "
                             "unscaledDeltaTime, time, unscaledTime, frameCount)\n"},
        {"set Time frameCount 3", "bowkeep: test.txt:1: frameCount cannot be set\n"},
        {"set Graphics level 2", "bowkeep: test.txt:1: level cannot be set\n"},
        {"print Graphics fps", "bowkeep: test.txt:1: Graphics has no field \"fps\" (fields: level, expensiveLevel, drawCalls, triangles)\n"},
        {"print \"HUD/Add#2\"", "bowkeep: test.txt:1: no object at path \"HUD/Add#2\"\n"},
        {"print \"Main Camera", "bowkeep: test.txt:1: unclosed double quote\n"},
        {"press Ground", "bowkeep: test.txt:1: \"Ground\" is not a UI element on screen\n"},
        {"slider HUD/Money 1", "bowkeep: test.txt:1: \"HUD/Money\" has no Slider\n"},
        {"frames 1\ngyro absent", "bowkeep: test.txt:2: gyro absent must come before the first frame\n"},
    };
    // Frames run by one case remain for the next, as the world is not rebuilt. A new case that
    // needs a world before its first frame would not find one here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), 2);
        EXPECT_EQ(err.str(), c.message);
    }
}

TEST_F(ScriptRunnerTest, TouchesAndGyroReachTheInput) {
    // Touch positions are given as fractions of the window and arrive in pixels. The four attitude
    // numbers are x, y, z, w, so w is 0.75. "gyro absent" has to come first, as it is refused once
    // a frame has run; attitude and rate are still stored after it.
    ASSERT_EQ(run("gyro absent\ngyro attitude 0 0 0.5 0.75\ngyro rate 1 2 3\ntouch down 0.25 0.5\nframes 1"), 0) << err.str();
    const Input& input = world.input();
    EXPECT_FALSE(input.gyro().present);
    EXPECT_FLOAT_EQ(input.gyro().attitude.w, 0.75f);
    EXPECT_FLOAT_EQ(input.gyro().rotationRateUnbiased.y, 2.0f);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_FLOAT_EQ(input.getTouch(0).position.x, 0.25f * static_cast<float>(input.screen().width));
    EXPECT_FLOAT_EQ(input.getTouch(0).position.y, 0.5f * static_cast<float>(input.screen().height));
    // A new runner lifts the finger that the previous one put down, so the touch is kept with the
    // world, not in the runner. Without a finger number, touch means finger 0.
    ASSERT_EQ(run("touch up\nframes 1"), 0);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    ASSERT_EQ(run("key escape\nframes 1"), 0);
    EXPECT_TRUE(input.keyPressed("escape"));
    EXPECT_FALSE(input.keyPressed("space"));
}

TEST_F(ScriptRunnerTest, ASecondFingerAndACancelledTouch) {
    ASSERT_EQ(run("touch down 0.25 0.5\ntouch 1 down 0.75 0.5\nframes 1"), 0) << err.str();
    const Input& input = world.input();
    // Touches are listed with finger 0 first, so index and finger number agree here.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(1).fingerId, 1);
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input.getTouch(1).position.x, 0.75f * static_cast<float>(input.screen().width));

    ASSERT_EQ(run("touch 1 move 0.5 0.25\nframes 1"), 0) << err.str();
    // Finger 0 got no command for this frame, so it must read Stationary while finger 1 reads
    // Moved.
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input.getTouch(1).position.y, 0.25f * static_cast<float>(input.screen().height));

    // Lifting the second finger leaves the first; cancelling the first reads Canceled, not Ended.
    ASSERT_EQ(run("touch 1 up\ntouch cancel\nframes 1"), 0) << err.str();
    // Touches that ended or were cancelled are still listed for the frame in which that happened,
    // so game code can see the phase; the next frame drops them.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Ended);
    ASSERT_EQ(run("frames 1"), 0);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(ScriptRunnerTest, SettingsAreWrittenAndChecked) {
    // Set before the script runs, so that "setting volume 1" meets a key that already holds a
    // float. That is why it prints 1.0 and not 1.
    world.settings.setFloat("volume", 0.5f);
    ASSERT_EQ(run("setting coins 5000\n"
                  "setting volume 1\n"      // a float key stays a float
                  "setting speed 2.5\n"     // a new key with a point is a float
                  "expect setting coins == 5000\n"
                  "expect setting coins > 4999\n"
                  "expect setting highScore == 0\n"
                  "setting volume\n"),
              0)
        << err.str();
    EXPECT_EQ(world.settings.getInt("coins"), 5000);
    // The stored type is checked, since comparing values would not tell an int 1 from a float 1.0.
    EXPECT_TRUE(std::holds_alternative<float>(world.settings.values().at("volume")));
    EXPECT_TRUE(std::holds_alternative<float>(world.settings.values().at("speed")));
    EXPECT_EQ(out.str(), "1.0\n");
    EXPECT_EQ(run("expect setting coins < 10"), 1);
    EXPECT_EQ(err.str(), "bowkeep: test.txt:1: expectation failed: expect setting coins < 10 (found 5000)\n");
}

TEST_F(ScriptRunnerTest, TheClockIsReadAndWritten) {
    // Two frames of 1/60 s at full speed, then two stopped: game time stays at 2/60.
    ASSERT_EQ(run("frames 2\nset Time timeScale 0\nframes 2\nprint Time time\nprint Time\n"
                  "expect Time timeScale == 0\nexpect Time Time.frameCount == 4\nexpect Time unscaledTime == 0.0666667"),
              0)
        << err.str();
    // Stopped frames still count: frameCount is 4 and unscaledTime 4/60, while time stays at 2/60
    // and deltaTime is 0. The digits are those of float sums, so another frame length would change
    // them.
    EXPECT_EQ(out.str(),
              "0.033333335\n"
              "{\"timeScale\":0.0,\"fixedDeltaTime\":0.02,\"deltaTime\":0.0,\"unscaledDeltaTime\":0.016666668,"
              "\"time\":0.033333335,\"unscaledTime\":0.06666667,\"frameCount\":4}\n");
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
}

TEST_F(ScriptRunnerTest, TheGraphicsLevelInEffectIsRead) {
    world.engine.services().quality.setLevel(4);
    // With false, the level drops to 1 while expensiveLevel stays at 4. Two different numbers show
    // that the script reads each from its own place.
    world.engine.services().quality.setLevel(1, false);
    ASSERT_EQ(run("print Graphics level\nprint Graphics\nexpect Graphics level == 1\nexpect Graphics Graphics.expensiveLevel == 4"), 0)
        << err.str();
    EXPECT_EQ(out.str(), "1\n{\"level\":1,\"expensiveLevel\":4,\"drawCalls\":0,\"triangles\":0}\n");
    EXPECT_EQ(run("expect Graphics level > 1"), 1);
    EXPECT_EQ(err.str(), "bowkeep: test.txt:1: expectation failed: expect Graphics level > 1 (found 1)\n");
}

TEST_F(ScriptRunnerTest, WhatIsDrawnIsRead) {
    // Headless, nothing is drawn; a backend tells what its renderer drew through its port.
    ASSERT_EQ(run("frames 1\nexpect Graphics drawCalls == 0\nexpect Graphics triangles == 0"), 0) << err.str();
    BackendPort port(world.engine);
    // Given in the order draw calls, triangles. No frame runs before the script reads them back.
    port.setDrawn({40, 1000});
    ASSERT_EQ(run("print Graphics drawCalls\nprint Graphics Graphics.triangles"), 0) << err.str();
    EXPECT_EQ(out.str(), "40\n1000\n");
    // The drawn counts can be read but not set, and trying to is a bad line (2), not a failed
    // expectation (1).
    EXPECT_EQ(run("set Graphics drawCalls 3"), 2);
    EXPECT_EQ(err.str(), "bowkeep: test.txt:1: drawCalls cannot be set\n");
}

TEST_F(ScriptRunnerTest, ComponentsArePresentOrAbsent) {
    struct Case {
        const char* line;
        int status;
    };
    // A wrong claim about a component gives 1, but an object that does not exist gives 2, even
    // though it has no Camera either. Ground passes "has Transform" although the fixture adds
    // none.
    const Case cases[] = {
        {"expect HUD/Add has Button", 0},   {"expect HUD/Add has Counter", 0}, {"expect HUD/Add lacks Slider", 0},
        {"expect HUD/Add lacks Button", 1}, {"expect Ground has Camera", 1},   {"expect Ground has Transform", 0},
        {"expect Nowhere has Camera", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(c.line), c.status) << err.str();
    }
    // Run once more for its message, as the loop above compares only the status.
    run("expect Ground has Camera");
    EXPECT_EQ(err.str(), "bowkeep: test.txt:1: expectation failed: expect Ground has Camera (\"Ground\" has none)\n");
}

TEST_F(ScriptRunnerTest, CallsPrintWhatTheyReturn) {
    // Add 2 has to come before the IsAbove lines: it brings the count to 2, which is above 1 but
    // not above 2. Four calls print three lines.
    ASSERT_EQ(run("call HUD/Add Counter.Half 3\ncall HUD/Add Counter.Add 2\ncall HUD/Add Counter.IsAbove 1\n"
                  "call HUD/Add Counter.IsAbove 2"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "1.5\ntrue\nfalse\n") << "an operation that returns nothing prints nothing";
}

TEST_F(ScriptRunnerTest, SameNamedSiblingsAreReachedByNumber) {
    GameObject& spawn = world.create("SpawnU");
    // Each x is the sibling's number as scripts count it, from 1: #3 stands at 3.0, so the printed
    // x tells which one was reached.
    for (int i = 0; i < 3; ++i) world.create("Vilager(Clone)", &spawn).transform().setLocalPosition({float(i) + 1, 0, 0});
    // child() counts from 0, so child(1) is the one scripts call #2. It alone under this root gets
    // a Body.
    GameObject& second = *spawn.child(1);
    world.create("Body", &second);
    GameObject& twin = world.create("SpawnU");   // a second root of the same name
    // The height of 7 marks this Body: its parents stay at the origin, so only a path through the
    // second SpawnU can print 7.0.
    world.create("Body", &world.create("Vilager(Clone)", &twin)).transform().setLocalPosition({0, 7, 0});
    // Printed as a path with #2 in it, so the output can be used as a path in a script.
    counter->other = second;
    ASSERT_EQ(run("print \"SpawnU/Vilager(Clone)\" Transform.localPosition.x\n"
                  "print \"SpawnU/Vilager(Clone)#1\" Transform.localPosition.x\n"
                  "print \"SpawnU/Vilager(Clone)#3\" Transform.localPosition.x\n"
                  "print \"SpawnU/Vilager(Clone)#2/Body\" GameObject.name\n"
                  "print HUD/Add Counter.other\n"
                  "print \"SpawnU#2/Vilager(Clone)/Body\" Transform.position.y\n"
                  // Without a number, the first object under which the rest of the path exists.
                  "print \"SpawnU/Vilager(Clone)/Body\" GameObject.name\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "1.0\n1.0\n3.0\n\"Body\"\n\"SpawnU/Vilager(Clone)#2\"\n7.0\n\"Body\"\n");
    // There are only three siblings, so #4 finds nothing. Number 3 exists but has no Body, and a
    // path with a number does not fall back to the sibling that has one.
    EXPECT_EQ(run("print \"SpawnU/Vilager(Clone)#4\""), 2);
    EXPECT_EQ(run("print \"SpawnU/Vilager(Clone)#3/Body\""), 2);
}

TEST_F(ScriptRunnerTest, SecondsRunWholeFramesAndSettingsPrintZeroWhenMissing) {
    world.settings.setInt("coins", 12);
    world.settings.setFloat("volume", 0.8f);
    // As a float, 1/60 is slightly too large, so 0.5 divided by it falls just below 30; cutting
    // the result down instead of rounding would run 29 frames.
    ASSERT_EQ(run("seconds 0.5\nsetting coins\nsetting volume\nsetting highScore"), 0) << err.str();
    EXPECT_EQ(world.engine.time().frameCount(), 30);
    // 0.8 prints in its short form, not with the extra digits a float holds, and the key that was
    // never set prints 0.
    EXPECT_EQ(out.str(), "12\n0.8\n0\n");
}

}  // namespace
}  // namespace bk
