/*
 * Checks how the tower takes damage and is restored, in a small world built by hand instead of the
 * full castle. Damage lowers the health, makes the bar's frame visible, scales the bar to health
 * over 100 and paints it red; the frames that follow fade it to green. reset puts the health back
 * to 100 and hides the frame. SetUp adds no camera, so each test decides what a hit finds to
 * shake.
 */
#include <gtest/gtest.h>

#include "game/aiming/CameraAdjustments.h"
#include "game/castle/CastleHealth.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

class CastleHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& canvas = w.create("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& frame = w.create("TowerHealth", &canvas);
        frame.addComponent<RectTransform>();
        GameObject& b = w.create("TowerHealthBar", &frame);
        b.addComponent<RectTransform>();
        img = &b.addComponent<Image>();
        img->color = Color::green();
        // Hidden from the start, so a true shown() proves that the hit made it visible.
        frame.setActive(false);
        bar = &b;
        GameObject& t = w.create("Tower");
        t.setTag("Tower");
        ch = &t.addComponent<CastleHealth>();
        ch->healthBar = &b;
    }
    CameraAdjustments& addCamera() {
        GameObject& c = w.create("Main Camera");
        c.setTag("MainCamera");
        c.addComponent<Camera>();
        return c.addComponent<CameraAdjustments>();
    }
    bool shown() { return bar->parent()->activeSelf(); }

    test::TestWorld w{1, 1.0f / 60.0f, false};
    GameObject* bar = nullptr;
    Image* img = nullptr;
    CastleHealth* ch = nullptr;
};

TEST_F(CastleHealthTest, AHitShowsTheBarAtItsFractionRedAndShakesTheCamera) {
    CameraAdjustments& cam = addCamera();
    w.frame();
    ch->Damage(8);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(ch->health, 92);
    const Vector3 s = bar->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 0.92f);
    EXPECT_FLOAT_EQ(s.y, 1);
    EXPECT_FLOAT_EQ(s.z, 0);
    EXPECT_EQ(img->color, Color::red());
    EXPECT_FLOAT_EQ(test::fieldOf<float>(cam, "shakeTimer"), 0.2f);
    // 20 frames of 1/60 s. The bounds are one-sided, so a fade that runs slightly past 0 or 1
    // passes too.
    w.seconds(1.0f / 3.0f);
    EXPECT_LE(img->color.r, 1e-4f);
    EXPECT_GE(img->color.g, 1 - 1e-4f);
}

TEST_F(CastleHealthTest, WithoutCameraAdjustmentsAHitStillCounts) {
    // This camera has the tag but no CameraAdjustments, so there is no shake to start.
    GameObject& c = w.create("Main Camera");
    c.setTag("MainCamera");
    c.addComponent<Camera>();
    ch->Damage(12);
    EXPECT_FLOAT_EQ(ch->health, 88);
    ch->Damage(1);   // and with no main camera at all
    EXPECT_FLOAT_EQ(ch->health, 87);
}

TEST_F(CastleHealthTest, DamageIsNotClamped) {
    ch->health = 5;
    // 5 − 35 = −30, and −30 / 100 gives the bar a scale of −0.3.
    ch->Damage(35);
    EXPECT_FLOAT_EQ(ch->health, -30);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, -0.3f);
}

TEST_F(CastleHealthTest, ResetHidesTheBarAndLeavesItsLookForTheNextHit) {
    ch->Damage(40);
    ch->reset();
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(ch->health, 100);
    // Still 60 / 100 from the hit: reset does not rescale the bar.
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.6f);
    ch->reset();   // a repair of a full tower
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(ch->health, 100);
}

}  // namespace
}  // namespace bk
