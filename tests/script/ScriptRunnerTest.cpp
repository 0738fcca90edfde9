#include "platform/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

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
    int count = 0;
    float speed = 1.5f;
    std::string label = "none";
    Vector3 target{1, 2, 3};

    void Add(int n) { count += n; }
    void Rename(std::string s) { label = std::move(s); }
    void inspect(Inspector& in) override {
        in.field("count", count);
        in.field("speed", speed);
        in.field("label", label);
        in.field("target", target);
        in.op("Add", &Counter::Add, this);
        in.op("Rename", &Counter::Rename, this);
    }
};

/// Ground, a camera, and a canvas with a counting button, a money text and a volume slider.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.create("Ground").transform().setLocalScale({10, 1, 10});
        GameObject& cam = world.create("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        cam.transform().setPosition({0, 5, -10});
        cam.addComponent<Rigidbody>().setVelocity({0, -2, 0});  // a computed vector field
        world.create("Camera Container", &cam);

        GameObject& canvas = world.create("HUD");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>().stretch();
        GameObject& button = world.create("Add", &canvas);
        button.addComponent<RectTransform>().place({0.5f, 0.25f}, {200, 100});
        button.addComponent<Image>();
        counter = &button.addComponent<Counter>();
        button.addComponent<Button>().addListener([this] { counter->Add(1); });
        GameObject& money = world.create("Money", &canvas);
        money.addComponent<RectTransform>().place({0.5f, 0.9f}, {300, 80});
        money.addComponent<Text>().text = "Gold: 11";
        GameObject& slider = world.create("Volume", &canvas);
        slider.addComponent<RectTransform>().place({0.5f, 0.6f}, {400, 60});
        slider.addComponent<Slider>();
    }

    /// Runs a script; returns its exit status and fills out/err.
    int run(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        ScriptRunner runner(world.engine, world.dt, out, err);
        return runner.run(in, "test.txt");
    }

    test::TestWorld world{1, 1.0f / 60.0f, false};
    Counter* counter = nullptr;
    std::ostringstream out, err;
};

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
              "{\"count\":0,\"speed\":1.5,\"label\":\"none\",\"target\":{\"x\":1.0,\"y\":2.0,\"z\":3.0},\"enabled\":true}\n"
              "true\n"
              "1.0\n"
              "-2.0\n");
}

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
    EXPECT_EQ(world.engine.time().frameCount(), 2);
}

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(c.line), c.status) << err.str();
    }
    run("frames 1\nexpect HUD/Add Counter.speed > 2\nframes 1");
    EXPECT_EQ(err.str(), "test.txt:2: expectation failed: expect HUD/Add Counter.speed > 2 (found 1.5)\n");
    EXPECT_EQ(world.engine.time().frameCount(), 1) << "the run stops at a failed expectation";
}

TEST_F(ScriptRunnerTest, BadLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\njump 3", "test.txt:2: unknown command \"jump\"\n"},
        {"print Nowhere", "test.txt:1: no object at path \"Nowhere\"\n"},
        {"print \"Main Camera/Lens\"", "test.txt:1: no object at path \"Main Camera/Lens\"\n"},
        {"print Ground Camera.fieldOfView", "test.txt:1: \"Ground\" has no \"Camera\" (it has GameObject, Transform)\n"},
        {"print \"Main Camera\" Camera.zoom", "test.txt:1: Camera on \"Main Camera\" has no field \"zoom\" (fields: fieldOfView, enabled)\n"},
        {"call HUD/Add Counter.Add", "test.txt:1: Counter.Add wants 1 argument(s)\n"},
        {"call HUD/Add Counter.Add many", "test.txt:1: Counter.Add wants a number\n"},
        {"call HUD/Add Counter.Jump", "test.txt:1: Counter on \"HUD/Add\" has no operation \"Jump\" (operations: Add, Rename)\n"},
        {"set HUD/Add Counter.count 1.5", "test.txt:1: Counter.count wants a whole number\n"},
        {"frames -1", "test.txt:1: frames wants a whole number of 0 or more, not \"-1\"\n"},
        {"touch down 0.5", "test.txt:1: usage: touch down X Y | touch move X Y\n"},
        {"print \"Main Camera", "test.txt:1: unclosed double quote\n"},
        {"press Ground", "test.txt:1: \"Ground\" is not a UI element on screen\n"},
        {"slider HUD/Money 1", "test.txt:1: \"HUD/Money\" has no Slider\n"},
        {"frames 1\ngyro absent", "test.txt:2: gyro absent must come before the first frame\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), 2);
        EXPECT_EQ(err.str(), c.message);
    }
}

TEST_F(ScriptRunnerTest, TouchesAndGyroReachTheInput) {
    ASSERT_EQ(run("gyro absent\ngyro attitude 0 0 0.5 0.75\ngyro rate 1 2 3\ntouch down 0.25 0.5\nframes 1"), 0) << err.str();
    const Input& input = world.input();
    EXPECT_FALSE(input.gyro().present);
    EXPECT_FLOAT_EQ(input.gyro().attitude.w, 0.75f);
    EXPECT_FLOAT_EQ(input.gyro().rotationRateUnbiased.y, 2.0f);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_FLOAT_EQ(input.getTouch(0).position.x, 0.25f * static_cast<float>(input.screen().width));
    EXPECT_FLOAT_EQ(input.getTouch(0).position.y, 0.5f * static_cast<float>(input.screen().height));
    ASSERT_EQ(run("touch up\nframes 1"), 0);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(ScriptRunnerTest, SecondsRunWholeFramesAndSettingsPrintZeroWhenMissing) {
    world.settings.setInt("coins", 12);
    world.settings.setFloat("volume", 0.8f);
    ASSERT_EQ(run("seconds 0.5\nsetting coins\nsetting volume\nsetting highScore"), 0) << err.str();
    EXPECT_EQ(world.engine.time().frameCount(), 30);
    EXPECT_EQ(out.str(), "12\n0.8\n0\n");
}

}  // namespace
}  // namespace bk
