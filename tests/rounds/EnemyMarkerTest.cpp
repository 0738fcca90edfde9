#include <gtest/gtest.h>

#include "game/rounds/EnemyMarker.h"
#include "game/enemies/Navigate.h"
#include "game/rounds/Spawn.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// The marker towards enemies out of view, in the whole castle scene on the default 720 × 1280
// screen: its canvas is 1080 × 1920 units there, so the edges lie 540 and 960 from the middle.
class EnemyMarkerScene : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        ASSERT_TRUE(w.startGame());
        // Only the enemies a test places: the round's own stay away.
        for (const char* s : {"SpawnU", "SpawnD", "SpawnL", "SpawnR"}) w.scene().find(s)->getComponent<Spawn>()->setEnabled(false);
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

TEST_F(EnemyMarkerScene, NothingWhileEveryLiveEnemyIsInView) {
    enemy({0, 1, 60});
    enemy({10, 1, 90});
    w.seconds(1);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
}  // namespace bk
