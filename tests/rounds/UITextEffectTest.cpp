/*
 * Checks the floating text that showFloatingText hangs under a counter: its wording, colour, fade,
 * upward drift and removal. The fixture builds a canvas with one counter, and each test spawns
 * texts there and steps the world in 1/60 s frames. Game time drives the effect, so the time scale
 * can hold it still.
 */
#include <gtest/gtest.h>

#include "game/rounds/UITextEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

Template floatingText() {
    return {"FloatingText", [](GameObject& g) {
                g.addComponent<RectTransform>();
                g.addComponent<Text>();
                g.addComponent<UITextEffect>();
            }};
}

struct FloatingTextTest : ::testing::Test {
    void SetUp() override {
        GameObject& canvas = w.create("Canvas");
        canvas.addComponent<Canvas>();
        counter = &w.create("Money", &canvas);
        counter->addComponent<RectTransform>();
    }
    test::TestWorld w{1, 1.0f / 60.0f, false};
    GameObject* counter = nullptr;
};

TEST_F(FloatingTextTest, FadesToHalfInHalfASecondAndGoesAfterOne) {
    showFloatingText(floatingText(), counter, "-5", kCostColor);
    ASSERT_EQ(counter->children().size(), 1u);
    // A Ref rather than a raw pointer, because it is tested again after the object has been
    // destroyed.
    Ref<GameObject> t = counter->child(0);
    EXPECT_EQ(t->getComponent<Text>()->text, "-5");
    w.seconds(0.5f);
    const Color c = t->getComponent<Text>()->color;
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    // Alpha is put back to 1 so that only the hue is compared, whatever the fade has reached.
    EXPECT_EQ((Color{c.r, c.g, c.b, 1}), Color::red());
    const Vector2 p = t->getComponent<RectTransform>()->anchoredPosition;
    EXPECT_GE(p.y, 40 * 0.45f);   // drifting up at 40 to 50 a second
    EXPECT_LE(p.y, 50 * 0.5f);
    // 0.5 + 0.52 = 1.02 s, about one frame past the one-second life.
    w.seconds(0.52f);
    EXPECT_FALSE(t);
}

TEST_F(FloatingTextTest, StandsStillWhilePausedAndTwoDriftApart) {
    showFloatingText(floatingText(), counter, "+1", kGainColor);
    showFloatingText(floatingText(), counter, "+1", kGainColor);
    Ref<GameObject> a = counter->child(0), b = counter->child(1);
    w.seconds(0.2f);
    w.time().setTimeScale(0);
    const Vector2 at = a->getComponent<RectTransform>()->anchoredPosition;
    const float alpha = a->getComponent<Text>()->color.a;
    // Twice the text's whole life in real time, so an effect running on unscaled time would be
    // gone here.
    w.seconds(2);
    EXPECT_EQ(a->getComponent<RectTransform>()->anchoredPosition, at);
    EXPECT_FLOAT_EQ(a->getComponent<Text>()->color.a, alpha);
    // Both were spawned together with the same arguments, so only a drift that differs per text
    // can part them.
    EXPECT_NE(at, b->getComponent<RectTransform>()->anchoredPosition);
    w.time().setTimeScale(1);
    // 0.2 s before the pause plus 1 s now exceeds the one-second life.
    w.seconds(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

}  // namespace
}  // namespace bk
