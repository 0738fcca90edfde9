/*
 * Checks the floating text that showFloatingText hangs under a counter as a child: how it fades,
 * drifts and ends, and where it is placed. The fixture tests use a bare canvas and a template
 * built here, and step the world's clock to read colour and position at chosen moments. The
 * placement test builds the whole castle at several screen sizes, shows four texts in quick
 * succession with the store's own template, and compares rectangles frame by frame. Texts are held
 * as Ref handles, so one that has ended reads as null.
 */
#include <gtest/gtest.h>

#include "game/flow/Store.h"
#include "game/scenery/UITextEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// The effect is added after the RectTransform and the Text; the tests read position from the first
// and colour from the second.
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
    Ref<GameObject> t = counter->child(0);
    EXPECT_EQ(t->getComponent<Text>()->text, "-5");
    w.seconds(0.5f);
    const Color c = t->getComponent<Text>()->color;
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    // Alpha is replaced by 1 before comparing, so the fade must leave red, green and blue
    // untouched.
    EXPECT_EQ((Color{c.r, c.g, c.b, 1}), Color::red());
    const Vector2 p = t->getComponent<RectTransform>()->anchoredPosition;
    // After half a second the bounds are 40 * 0.45 = 18 and 50 * 0.5 = 25; the lower one forgives
    // 0.05 s, three frames, of late start.
    EXPECT_GE(p.y, 40 * 0.45f);   // drifting up at 40 to 50 a second
    EXPECT_LE(p.y, 50 * 0.5f);
    // 0.5 + 0.52 = 1.02 s in all, just over one frame past the full second, so rounding in the
    // summed steps cannot leave the text alive.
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
    // Twice a text's whole life goes by in frames, so an effect that ignored the time scale would
    // have ended here.
    w.seconds(2);
    EXPECT_EQ(a->getComponent<RectTransform>()->anchoredPosition, at);
    EXPECT_FLOAT_EQ(a->getComponent<Text>()->color.a, alpha);
    // Both texts were shown before the same frame and have the same age, so a difference in
    // position cannot come from one having drifted longer.
    EXPECT_NE(at, b->getComponent<RectTransform>()->anchoredPosition);
    w.time().setTimeScale(1);
    w.seconds(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

/// True when the two rects share more than a line of points.
bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict: a rect ending at x = 10 and another starting at x = 10 do not
    // overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// The part of a text's rect its letters can cover: the rect's width, one font size tall.
Rect letters(const GameObject& g, float w, float h) {
    Rect r = UiSystem::rectOf(g, w, h);
    const float size = static_cast<float>(g.getComponent<Text>()->fontSize);
    // The band is centred in the rect: a height of 50 with font size 20 starts 15 below r.y and is
    // 20 tall.
    return {r.x, r.y + (r.h - size) / 2, r.w, size};
}

/// The shown texts and buttons of a canvas, the counter and what it holds left out.
void othersShown(const GameObject& g, const GameObject& counter, float w, float h, std::vector<std::pair<std::string, Rect>>& out) {
    // Returning here skips the whole subtree, which keeps the floating texts, children of the
    // counter, from being compared with themselves.
    if (!g.activeInHierarchy() || &g == &counter) return;
    const Text* t = g.getComponent<Text>();
    if ((t && !t->text.empty()) || g.getComponent<Button>()) out.emplace_back(g.name(), UiSystem::rectOf(g, w, h));
    for (const GameObject* c : g.children()) othersShown(*c, counter, w, h, out);
}

TEST(FloatingTextPlace, ClearOfTheCounterOfEachOtherAndOfTheScreensOtherTexts) {
    struct Case {
        int width, height;
        const char* counter;
        bool toTheLeft;   // the counter has more room on its left
    };
    const Case cases[] = {
        {390, 844, "Canvas/Money", false},          {844, 390, "Canvas/Money", false},
        {390, 844, "Canvas/Coins", false},          {844, 390, "Canvas/Coins", true},
        {390, 844, "Screens/Store/Coins", false},
        {844, 390, "Screens/SpinScreen/Coins", false}, {360, 640, "Screens/Store/Coins", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.counter) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
        test::TestWorld w;
        w.input().screen().width = c.width;
        w.input().screen().height = c.height;
        w.buildCastle();
        GameObject* counter = w.scene().findPath(c.counter);
        ASSERT_TRUE(counter);
        // One inactive ancestor is enough to make activeInHierarchy false, so the whole chain up
        // to the root is switched on.
        for (GameObject* g = counter; g; g = g->parent()) g->setActive(true);   // its screen shows
        GameObject* store = w.scene().findPath("Screens/Store");
        ASSERT_TRUE(store && store->getComponent<Store>());
        const Template& floating = store->getComponent<Store>()->UITextEffect;   // the one every counter uses
        const float sw = static_cast<float>(c.width), sh = static_cast<float>(c.height);
        const Rect own = UiSystem::rectOf(*counter, sw, sh);
        const GameObject* canvas = counter;
        while (canvas->parent()) canvas = canvas->parent();
        // Four purchases a tenth of a second apart, and each text's whole second.
        std::vector<Ref<GameObject>> texts;
        // Texts start at frames 0, 6, 12 and 18; the last one's sixty frames end near frame 78,
        // inside the 90.
        for (int frame = 0; frame < 90; ++frame) {
            if (frame % 6 == 0 && texts.size() < 4) {
                showFloatingText(floating, counter, "-200", kCostColor);
                texts.push_back(counter->child(counter->children().size() - 1));
                const Rect r = UiSystem::rectOf(*texts.back(), sw, sh);
                // Centres are compared before the next frame runs, so this is the side the text
                // starts on; only the first text is held to the expected side.
                const bool left = r.x + r.w / 2 < own.x + own.w / 2;
                if (texts.size() == 1) {
                    EXPECT_EQ(left, c.toTheLeft);
                }
            }
            w.frame();
            if (::testing::Test::HasFailure()) break;   // one report a case is enough
            std::vector<std::pair<std::string, Rect>> others;   // what the screen shows besides
            othersShown(*canvas, *counter, sw, sh, others);
            for (size_t i = 0; i < texts.size(); ++i) {
                if (!texts[i]) continue;
                const Rect a = letters(*texts[i], sw, sh);
                EXPECT_FALSE(overlap(a, own)) << "text " << i << " on its counter, frame " << frame;
                for (const auto& [name, r] : others) {
                    EXPECT_FALSE(overlap(a, r)) << "text " << i << " on " << name << ", frame " << frame;
                }
                // Starting at i + 1 checks each pair once and never a text against itself.
                for (size_t j = i + 1; j < texts.size(); ++j) {
                    if (!texts[j]) continue;
                    EXPECT_FALSE(overlap(a, letters(*texts[j], sw, sh))) << i << " on " << j << ", frame " << frame;
                }
            }
        }
    }
}

}  // namespace
}  // namespace bk
