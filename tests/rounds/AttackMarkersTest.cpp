#include <gtest/gtest.h>

#include "game/rounds/AttackMarkers.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/enemies/Navigate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

TEST(AttackMarkers, PlaceOnTheEdgeOnTheSideOfThePoint) {
    const float tanY = 0.8390996f, aspect = 16.0f / 9;   // 80° high, 16:9
    const struct {
        Vector3 local;
        bool inView;
        float x, y;
    } cases[] = {
        {{0, 0, 10}, true, 0, 0},
        {{1.4917f, 0, 1}, true, 1, 0},            // on the right edge
        {{0, 0, -10}, false, 0, -1},              // straight behind: at the bottom
        {{-10, 0, -5}, false, -1, 0},             // behind on the left: left edge
        {{5, -5, 1}, false, 0.5625f, -1},         // x 3.352, y −5.959 of the half sizes
        {{0, 10, 1}, false, 0, 1},                // high above the view
    };
    for (const auto& c : cases) {
        MarkerPlace p = markerPlace(c.local, tanY, aspect);
        EXPECT_EQ(p.inView, c.inView) << c.local.x << " " << c.local.y << " " << c.local.z;
        EXPECT_NEAR(p.x, c.x, 1e-3f);
        EXPECT_NEAR(p.y, c.y, 1e-3f);
    }
}

class AttackMarkersScene : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        ASSERT_TRUE(w.startGame());
        w.setGyro(Quaternion::angleAxis(60, {1, 0, 0}));   // upright, 30° down, towards the up side
        w.frames(2);
    }
    GameObject& marker(const char* name) { return *w.scene().find(std::string("Canvas/AttackMarkers/") + name); }
    WallHealth& wall(const char* side) { return *w.scene().find(std::string("Wall") + side)->getComponent<WallHealth>(); }
    test::TestWorld w;
};

TEST_F(AttackMarkersScene, AHitBehindShowsAtTheBottomEdgeForTwoSeconds) {
    wall("D").Damage(1);   // the down side lies behind the player
    w.frame();
    GameObject& m = marker("WallMarkerD");
    ASSERT_TRUE(m.activeSelf());
    const auto* rt = m.getComponent<RectTransform>();
    EXPECT_LT(rt->anchoredPosition.y, -500);   // the bottom of a 1080 × 1920 canvas, 170 in from the edge
    EXPECT_NEAR(rt->anchoredPosition.x, 0, 1);
    EXPECT_FALSE(marker("WallMarkerU").activeSelf());
    w.seconds(1.9f);
    EXPECT_TRUE(m.activeSelf());
    w.seconds(0.2f);
    EXPECT_FALSE(m.activeSelf());
}

TEST_F(AttackMarkersScene, NoMarkerForAHitInViewOrOnAFallenSection) {
    wall("U").Damage(1);   // in front of the player: its own bar shows the hit
    w.frame();
    EXPECT_FALSE(marker("WallMarkerU").activeSelf());
    wall("L").Damage(30);   // collapses in its next update
    w.frames(2);
    EXPECT_FALSE(marker("WallMarkerL").activeSelf());
}

TEST_F(AttackMarkersScene, TheTowerHitShowsTowardsTheNearestAttacker) {
    GameObject& enemy = w.create("Knight");
    enemy.setTag("Enemy");
    enemy.addComponent<Navigate>();
    enemy.transform().setPosition({-60, 1, 0});   // on the left, out of view
    w.scene().findWithTag("Tower")->getComponent<CastleHealth>()->Damage(1);
    w.frame();
    GameObject& m = marker("TowerMarker");
    ASSERT_TRUE(m.activeSelf());
    EXPECT_NEAR(m.getComponent<RectTransform>()->anchoredPosition.x, -540 + 170, 1);   // the left edge, 170 in
}

TEST_F(AttackMarkersScene, AMarkerStaysInsideTheSafeArea) {
    // A notch 180 pixels deep on the left of the 720 × 1280 screen: the canvas's 1080 units start
    // 270 in, so the safe area's middle lies 135 right of the screen's and its half width is 405.
    w.input().screen().safeInsets = {180, 0, 0, 0};
    GameObject& enemy = w.create("Knight");
    enemy.setTag("Enemy");
    enemy.addComponent<Navigate>();
    enemy.transform().setPosition({-60, 1, 0});   // on the left, out of view
    w.scene().findWithTag("Tower")->getComponent<CastleHealth>()->Damage(1);
    w.frame();
    GameObject& m = marker("TowerMarker");
    ASSERT_TRUE(m.activeSelf());
    EXPECT_NEAR(m.getComponent<RectTransform>()->anchoredPosition.x, -405 + 170, 1);   // the safe area's left edge, 170 in
    const Rect r = UiSystem::screenRectOf(m, 720, 1280);
    EXPECT_GE(r.x, 180);
}

}  // namespace
}  // namespace bk
