// A scroll area's list through real frames: dragged by a finger, turned by the wheel, kept within
// its ends, and nothing of it taking a touch where it is scrolled out of view.
#include <gtest/gtest.h>

#include "platform/ui/ScrollArea.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// On a 1080 × 1920 screen a canvas unit is a pixel. The area is 600 × 400 in the middle (pixels
// 240..840 across, 760..1160 down); its list is 1000 tall, so it scrolls from 0 to 600. A button
// hangs 700..800 below the list's top: out of view (1460..1560 down) until scrolled past 400.
class ScrollAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.input().screen().width = 1080;
        w.input().screen().height = 1920;
        GameObject& root = w.create("Canvas");
        root.addComponent<Canvas>();
        GameObject& view = w.create("View", &root);
        view.addComponent<RectTransform>().place({0.5f, 0.5f}, {600, 400});
        area = &view.addComponent<ScrollArea>();
        GameObject& list = w.create("List", &view);
        auto& rt = list.addComponent<RectTransform>();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 1000};
        area->content = &list;
        GameObject& b = w.create("Button", &list);
        b.addComponent<RectTransform>().place({0.5f, 1}, {200, 100}, {0, -700});
        b.addComponent<Button>().addListener([this] { ++presses; });
        w.frame();
    }
    /// Touches, moves and lifts one finger at screen pixels.
    void drag(float x, float fromY, float toY) {
        w.feed().fingerDown(0, {x, fromY});
        w.frame();
        w.feed().fingerMove(0, {x, toY});
        w.frame();
        w.feed().fingerUp(0, {x, toY});
        w.frame();
        w.frame();
    }
    void tapAt(float x, float y) { drag(x, y, y); }

    test::TestWorld w{1, 1.0f / 60.0f, false};
    ScrollArea* area = nullptr;
    int presses = 0;
};

TEST_F(ScrollAreaTest, TheListFollowsTheFingerWithinItsEnds) {
    EXPECT_FLOAT_EQ(area->maxOffset(1080, 1920), 600);
    drag(540, 1100, 900);   // up by 200 pixels
    EXPECT_FLOAT_EQ(area->offset(), 200);
    drag(540, 1100, 800);   // 300 more would pass the end at 600
    EXPECT_FLOAT_EQ(area->offset(), 500);
    drag(540, 800, 780);
    drag(540, 1150, 770);
    EXPECT_FLOAT_EQ(area->offset(), 600);
    drag(540, 770, 1150);   // down again, past the start
    EXPECT_FLOAT_EQ(area->offset(), 220);
    drag(540, 780, 1150);
    EXPECT_FLOAT_EQ(area->offset(), 0);
    // A drag that starts beside the area leaves it.
    drag(100, 1100, 800);
    EXPECT_FLOAT_EQ(area->offset(), 0);
}

TEST_F(ScrollAreaTest, TheWheelScrollsTheAreaUnderThePointer) {
    w.feed().wheelTurned(-2, {540, 960});   // towards the user: down the list, 120 a notch
    w.frame();
    EXPECT_FLOAT_EQ(area->offset(), 240);
    w.frame();   // a turn counts in its own frame only
    EXPECT_FLOAT_EQ(area->offset(), 240);
    w.feed().wheelTurned(-1, {540, 960});
    w.feed().wheelTurned(-1, {540, 960});   // two turns in one frame add up
    w.frame();
    EXPECT_FLOAT_EQ(area->offset(), 480);
    w.feed().wheelTurned(-5, {540, 960});
    w.frame();
    EXPECT_FLOAT_EQ(area->offset(), 600);
    w.feed().wheelTurned(-3, {540, 300});   // beside the area
    w.feed().wheelTurned(1, {540, 300});
    w.frame();
    w.feed().wheelTurned(1, {540, 960});
    w.frame();
    EXPECT_FLOAT_EQ(area->offset(), 480);
}

TEST_F(ScrollAreaTest, WhatIsScrolledOutOfViewTakesNoTouch) {
    tapAt(540, 1510);   // on the button, below the area
    EXPECT_EQ(presses, 0);
    area->scrollTo(600, 1080, 1920);   // the button now shows 860..960 down
    tapAt(540, 910);
    EXPECT_EQ(presses, 1);
    // A list that gets shorter is kept within its new end (700 tall: 300 at most).
    area->content->getComponent<RectTransform>()->sizeDelta.y = 700;
    w.frame();
    EXPECT_FLOAT_EQ(area->offset(), 300);
}

}  // namespace
}  // namespace bk
