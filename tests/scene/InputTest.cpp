#include <gtest/gtest.h>

#include "platform/input/FingerSlots.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

using namespace bk;

namespace {
// The phase of touch 0 in each frame, or "-" when no finger is on the screen.
std::string phases(test::TestWorld& w, const std::vector<std::function<void()>>& beforeFrames) {
    std::string out;
    for (auto& f : beforeFrames) {
        if (f) f();
        w.frame();
        const Input& in = w.input();
        if (in.touchCount() == 0) {
            out += '-';
            continue;
        }
        switch (in.getTouch(0).phase) {
            case TouchPhase::Began: out += 'B'; break;
            case TouchPhase::Moved: out += 'M'; break;
            case TouchPhase::Stationary: out += 'S'; break;
            case TouchPhase::Ended: out += 'E'; break;
            case TouchPhase::Canceled: out += 'C'; break;
        }
    }
    return out;
}
}  // namespace

TEST(Input, TouchPhasesFollowTheFingerFrameByFrame) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    InputFeed in = w.feed();
    auto down = [&] { in.fingerDown(0, {10, 10}); };
    auto move = [&] { in.fingerMove(0, {20, 10}); };
    auto up = [&] { in.fingerUp(0); };
    // Held, moved, still, lifted, gone.
    EXPECT_EQ(phases(w, {down, nullptr, move, nullptr, up, nullptr}), "BSMSE-");
    // A tap inside one frame is not lost: it begins in that frame and ends in the next.
    EXPECT_EQ(phases(w, {[&] { down(); up(); }, nullptr, nullptr}), "BE-");
    // Lifted and pressed again within one frame: the old touch ends, the new one begins after it.
    EXPECT_EQ(phases(w, {down, nullptr, [&] { up(); down(); }, nullptr, up, nullptr}), "BSEBE-");
    // Losing the window cancels the touch.
    EXPECT_EQ(phases(w, {down, [&] { in.cancelAll(); }, nullptr}), "BC-");
}

TEST(Input, AButtonPressesOnlyWhenTheTouchBeginsAndEndsOnItWhileInteractable) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& canvas = w.create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& g = w.create("Button", &canvas);
    g.addComponent<RectTransform>().place({0.5f, 0.5f}, {400, 200});   // the middle of the screen
    Button& b = g.addComponent<Button>();
    int presses = 0;
    b.addListener([&] { ++presses; });

    w.tap(0.5f, 0.5f);
    EXPECT_EQ(presses, 1);
    // Began on it, slid off before lifting: no press.
    w.touchDown(0.5f, 0.5f);
    w.frame();
    w.touchMove(0.05f, 0.05f);
    w.frame();
    w.touchUp();
    w.frame();
    EXPECT_EQ(presses, 1);
    // Began elsewhere, ended on it: no press.
    w.touchDown(0.05f, 0.05f);
    w.frame();
    w.touchMove(0.5f, 0.5f);
    w.frame();
    w.touchUp();
    w.frame();
    EXPECT_EQ(presses, 1);
    b.interactable = false;
    w.tap(0.5f, 0.5f);
    EXPECT_EQ(presses, 1);
    b.interactable = true;
    EXPECT_TRUE(w.press("Canvas/Button"));
    EXPECT_EQ(presses, 2);
}

TEST(Input, AKeyPressesTheButtonThatCarriesItAsItsShortcut) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& canvas = w.create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& pause = w.create("PauseButton", &canvas);
    pause.addComponent<RectTransform>().place({0.9f, 0.1f}, {100, 100});
    Button& b = pause.addComponent<Button>();
    b.shortcut = "escape";
    int presses = 0;
    b.addListener([&] { ++presses; });

    struct Step {
        const char* key;
        bool active, interactable;
        int presses;
    };
    const Step steps[] = {
        {"escape", true, true, 1},   {"space", true, true, 1},     // another key does nothing
        {"escape", false, true, 1},  {"escape", true, false, 1},   // hidden, or not interactable
        {"escape", true, true, 2},
    };
    for (const Step& s : steps) {
        pause.setActive(s.active);
        b.interactable = s.interactable;
        w.feed().keyDown(s.key);
        w.frame();
        EXPECT_EQ(presses, s.presses) << s.key << " active " << s.active << " interactable " << s.interactable;
    }
    w.frame();
    EXPECT_EQ(presses, 2) << "a key presses once, in the frame it goes down";
}

namespace {
// The engine's touches of this frame as "id:phase" words, in their order.
std::string touches(const Input& in) {
    std::string out;
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch& t = in.getTouch(i);
        const char* phase = "BMSEC";
        out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + phase[static_cast<int>(t.phase)];
    }
    return out;
}
}  // namespace

TEST(FingerSlots, TwoFingersTakeTheLowestFreeIdsAndTheMouseWaitsForZero) {
    Input input;
    InputFeed feed(input);
    FingerSlots slots;
    // System ids are whatever the device hands out; the engine's are the lowest free ones.
    slots.fingerDown(1001, {10, 10}, feed);
    slots.fingerDown(77, {20, 20}, feed);
    feed.beginFrame();
    EXPECT_EQ(touches(input), "0:B 1:B");
    // The first finger lifts; a third takes its id 0 while the second keeps 1.
    slots.fingerUp(1001, {10, 10}, feed);
    feed.beginFrame();
    EXPECT_EQ(touches(input), "0:E 1:S");
    slots.fingerDown(5, {30, 30}, feed);
    slots.fingerMove(77, {25, 20}, feed);
    feed.beginFrame();
    EXPECT_EQ(touches(input), "1:M 0:B");
    // A mouse press while a finger holds 0 is dropped; so are events of a finger never seen.
    EXPECT_FALSE(slots.mouseDown({1, 1}, feed));
    slots.fingerMove(999, {1, 1}, feed);
    slots.fingerUp(999, {1, 1}, feed);
    feed.beginFrame();
    EXPECT_EQ(touches(input), "1:S 0:S");
    EXPECT_FALSE(slots.mouseHeld());
    // Both lift; the mouse takes 0 and a finger then gets 1.
    slots.fingerUp(5, {30, 30}, feed);
    slots.fingerUp(77, {25, 20}, feed);
    feed.beginFrame();
    feed.beginFrame();
    EXPECT_TRUE(slots.mouseDown({2, 2}, feed));
    slots.fingerDown(8, {40, 40}, feed);
    feed.beginFrame();
    EXPECT_EQ(touches(input), "0:B 1:B");
    // A cancel lifts everything; the next finger starts again at 0.
    slots.cancelAll(feed);
    feed.beginFrame();
    EXPECT_EQ(touches(input), "0:C 1:C");
    EXPECT_FALSE(slots.mouseHeld());
    slots.fingerDown(8, {40, 40}, feed);
    feed.beginFrame();
    feed.beginFrame();
    EXPECT_EQ(touches(input), "0:S");
}

TEST(ScreenTest, TheSafeAreaIsTheScreenLessItsInsets) {
    struct Case {
        int width, height;
        SafeInsets insets;
        PixelRect want;
    };
    const Case cases[] = {
        {1170, 2532, {}, {0, 0, 1170, 2532}},                              // no notch
        {1170, 2532, {0, 141, 0, 102}, {0, 141, 1170, 2289}},              // portrait: notch on top, bar below
        {2532, 1170, {141, 0, 141, 63}, {141, 0, 2250, 1107}},             // landscape: the notch on a side
        {100, 50, {-5, 0, 0, 0}, {0, 0, 100, 50}},                         // a negative inset counts as none
        {100, 50, {60, 0, 60, 0}, {60, 0, 0, 50}},                         // insets wider than the screen
    };
    for (const Case& c : cases) {
        Screen s;
        s.width = c.width;
        s.height = c.height;
        s.safeInsets = c.insets;
        const PixelRect r = s.safeArea();
        EXPECT_EQ(r.x, c.want.x) << c.width << "x" << c.height;
        EXPECT_EQ(r.y, c.want.y) << c.width << "x" << c.height;
        EXPECT_EQ(r.width, c.want.width) << c.width << "x" << c.height;
        EXPECT_EQ(r.height, c.want.height) << c.width << "x" << c.height;
    }
}
