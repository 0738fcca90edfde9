// Where the UI puts an element: its portrait place on a screen taller than wide, and the screen's
// safe area for what sits on a canvas, except full-bleed backdrops.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

/// A canvas of 1000x1000 reference units, so that at a screen of 1000x1000 a unit is a pixel.
class RectLayoutTest : public ::testing::Test {
protected:
    RectLayoutTest() { canvas.addComponent<Canvas>().referenceResolution = {1000, 1000}; }
    GameObject& element(const char* name, GameObject& parent, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
        GameObject& g = w.create(name, &parent);
        g.addComponent<RectTransform>().place(anchor, size, offset);
        return g;
    }
    Rect at(const GameObject& g, int width, int height) {
        w.input().screen().width = width;
        w.input().screen().height = height;
        return UiSystem::screenRectOf(g, static_cast<float>(width), static_cast<float>(height));
    }
    static void expectRect(const Rect& r, float x, float y, float width, float height) {
        EXPECT_NEAR(r.x, x, 1e-3f);
        EXPECT_NEAR(r.y, y, 1e-3f);
        EXPECT_NEAR(r.w, width, 1e-3f);
        EXPECT_NEAR(r.h, height, 1e-3f);
    }

    test::TestWorld w{1, 1.0f / 60.0f, false};
    GameObject& canvas = w.create("Canvas");
};

TEST_F(RectLayoutTest, APortraitPlaceIsTakenOnlyOnAScreenTallerThanWide) {
    GameObject& b = element("Button", canvas, {0, 1}, {200, 100}, {10, -20});
    b.getComponent<RectTransform>()->inPortrait({0.5f, 0}, {300, 50}, {0, 40});
    // 1000x1000 is not portrait: the top left corner, 10 in and 20 down.
    expectRect(at(b, 1000, 1000), 10, 20, 200, 100);
    // 800x1250 is (a unit is still a pixel: sqrt(800 × 1250) = 1000): the bottom middle, 40 up.
    expectRect(at(b, 800, 1250), 250, 1250 - 40 - 50, 300, 50);
    // Without a portrait place the same place in both.
    GameObject& plain = element("Plain", canvas, {0, 1}, {200, 100}, {10, -20});
    expectRect(at(plain, 800, 1250), 10, 20, 200, 100);
}

TEST_F(RectLayoutTest, WhatSitsOnACanvasStaysInTheSafeAreaButAFullBleedBackdropCoversTheScreen) {
    GameObject& corner = element("Corner", canvas, {0, 1}, {200, 100});
    GameObject& bottom = element("Bottom", canvas, {1, 0}, {200, 100});
    GameObject& shade = w.create("Shade", &canvas);
    shade.addComponent<RectTransform>().stretch().fullBleed = true;
    GameObject& onShade = element("OnShade", shade, {0, 1}, {200, 100});
    GameObject& inCorner = element("InCorner", corner, {0, 1}, {50, 50});

    // No insets: the whole screen.
    expectRect(at(corner, 1000, 1000), 0, 0, 200, 100);
    // A notch of 40 at the top and 30 at the left, a bar of 20 at the bottom and 10 at the right.
    w.input().screen().safeInsets = {30, 40, 10, 20};
    expectRect(at(corner, 1000, 1000), 30, 40, 200, 100);
    expectRect(at(bottom, 1000, 1000), 1000 - 10 - 200, 1000 - 20 - 100, 200, 100);
    expectRect(at(shade, 1000, 1000), 0, 0, 1000, 1000);
    expectRect(at(onShade, 1000, 1000), 30, 40, 200, 100);
    // Deeper elements follow their parent, which is already inside.
    expectRect(at(inCorner, 1000, 1000), 30, 40, 50, 50);
}

TEST(SafeRect, InsetsLargerThanTheScreenLeaveAnEmptyRectNotANegativeOne) {
    Rect r = UiSystem::safeRectOf({600, 0, 600, 0}, 1000, 500);
    EXPECT_GE(r.w, 0);
    EXPECT_LE(r.x + r.w, 1000);
    EXPECT_FLOAT_EQ(r.h, 500);
    r = UiSystem::safeRectOf({-5, -5, 0, 0}, 1000, 500);   // a backend's nonsense reads as none
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.w, 1000);
}

}  // namespace
}  // namespace bk
