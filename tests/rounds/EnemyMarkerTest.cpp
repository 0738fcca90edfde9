#include <gtest/gtest.h>

#include "game/castle/WallHealth.h"
#include "game/rounds/EnemyMarker.h"
#include "game/enemies/Navigate.h"
#include "game/rounds/Spawn.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// A 2120 × 980 canvas on its side: the band of markers 170 in, the fire-arrow button (220 square,
// 40 in) in the bottom left corner, from −1020, −450 to −800, −230.
TEST(EdgeMarkers, SlideAlongTheirEdgePastTheCornerControls) {
    const Vector2 band{890, 320};
    const std::vector<MarkerRect> fire{{-1020, -450, 220, 220}};
    const struct {
        Vector2 at, to;
        const char* what;
    } cases[] = {
        {{-890, -200}, {-890, -160}, "left edge, low: up past the button's top (−230 + 70)"},
        {{-890, -320}, {-890, -160}, "the bottom left corner itself: up the side it is on"},
        {{-850, -320}, {-730, -320}, "bottom edge, near the corner: in past the button's right (−800 + 70)"},
        {{-890, 100}, {-890, 100}, "left edge, high: clear already"},
        {{0, -320}, {0, -320}, "bottom middle: clear already"},
    };
    for (const auto& c : cases) {
        const Vector2 p = clearOfControls(c.at, 70, band, fire);
        EXPECT_NEAR(p.x, c.to.x, 1e-3f) << c.what;
        EXPECT_NEAR(p.y, c.to.y, 1e-3f) << c.what;
    }
}

// The marker towards enemies out of view, in the whole castle scene on the default 720 × 1280
// screen: its canvas is 1080 × 1920 units there, so the edges lie 540 and 960 from the middle.
class EnemyMarkerScene : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        ASSERT_TRUE(w.startGame());
        // Only the enemies a test places: the round's own stay away.
        for (const char* s : {"SpawnU", "SpawnD", "SpawnL", "SpawnR"})
            w.scene().find(s)->getComponent<Spawn>()->setEnabled(false);
        for (GameObject* e : w.scene().findGameObjectsWithTag("Enemy")) w.scene().destroy(e);
        w.setGyro(Quaternion::angleAxis(60, {1, 0, 0}));   // upright, 30° down, towards the up side (+z)
        w.frames(2);
        marker = w.scene().find("Canvas/EnemyMarker/Marker");
        ASSERT_TRUE(marker);
    }
    GameObject& enemy(Vector3 at) {
        GameObject& e = w.create("Knight");
        e.setTag("Enemy");
        e.addComponent<Navigate>();
        e.transform().setPosition(at);
        return e;
    }
    /// Runs this many seconds with the enemy held where it is (it would walk to the tower and attack it).
    void hold(GameObject& e, float seconds) {
        const Vector3 at = e.transform().position();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            e.transform().setPosition(at);
            w.frame();
        }
    }
    Vector2 place() const { return marker->getComponent<RectTransform>()->anchoredPosition; }
    test::TestWorld w;
    GameObject* marker = nullptr;
};

TEST_F(EnemyMarkerScene, PointsTowardsAnEnemyBehindLeftAndRight) {
    // 150 in from the edge on that side; beside the tower, below the eyes of a view 30° down,
    // so in the lower half.
    const struct {
        Vector3 at;
        float x, yMin, yMax;
        const char* what;
    } cases[] = {
        {{0, 1, -90}, 0, -811, -809, "behind: the bottom edge"},
        {{-90, 1, 0}, -390, -810, -50, "left"},
        {{90, 1, 0}, 390, -810, -50, "right"},
    };
    for (const auto& c : cases) {
        GameObject& e = enemy(c.at);
        w.frames(2);
        ASSERT_TRUE(marker->activeSelf()) << c.what;
        EXPECT_NEAR(place().x, c.x, 1) << c.what;
        EXPECT_GE(place().y, c.yMin) << c.what;
        EXPECT_LE(place().y, c.yMax) << c.what;
        w.scene().destroy(&e);
        w.seconds(0.5f);   // faded out
        EXPECT_FALSE(marker->activeSelf()) << c.what;
    }
}

TEST_F(EnemyMarkerScene, OneMarkerForTheEnemyNearestAWallOutOfView) {
    enemy({-120, 1, 0});          // left, 70 from its wall section
    GameObject& right = enemy({80, 1, 0});   // right, 30 from its wall section: shown
    enemy({0, 1, 60});            // in view, nearer still: seen already
    GameObject& dead = enemy({0, 1, -52});   // behind, at the wall, but dead
    w.scene().destroy(dead.getComponent<Navigate>());
    w.frames(2);
    auto* em = w.scene().find("Canvas/EnemyMarker")->getComponent<EnemyMarker>();
    EXPECT_EQ(em->shown(), &right);
    EXPECT_NEAR(place().x, 390, 1);
    // One a little nearer does not take the marker over; one clearly nearer does.
    enemy({-75, 1, 0});           // 25 from its section
    w.frames(2);
    EXPECT_EQ(em->shown(), &right);
    GameObject& close = enemy({-58, 1, 0});   // 8 from it
    w.frames(2);
    EXPECT_EQ(em->shown(), &close);
    EXPECT_NEAR(place().x, -390, 1);
}

TEST_F(EnemyMarkerScene, GivesWayToAHitMarkerOnTheSameSide) {
    GameObject* wall = w.scene().find("WallL");
    GameObject& e = enemy(wall->transform().position() * 1.1f);   // just outside the left wall section
    hold(e, 0.5f);
    ASSERT_TRUE(marker->activeSelf());
    wall->getComponent<WallHealth>()->Damage(1);   // the hit's own marker, in the same place
    hold(e, 0.5f);
    EXPECT_TRUE(w.scene().find("Canvas/AttackMarkers/WallMarkerL")->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    hold(e, 2);   // the hit's marker gone: this one is back
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(EnemyMarkerScene, NothingWhileEveryLiveEnemyIsInView) {
    enemy({0, 1, 60});
    enemy({10, 1, 90});
    w.seconds(1);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
}  // namespace bk
