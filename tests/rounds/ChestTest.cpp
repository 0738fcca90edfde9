/*
 * Follows a chest from arming to its end in the castle scene: the spawner on the camera draws a
 * delay, the chest rises beside the tower's field, and it either sinks away unpaid or is shot open
 * for money. Every test calls onTheTower first, so the camera rig is active while no game runs,
 * and then arms the spawner itself. Private state such as the delay is read through fieldOf.
 */
#include "content/ArrowTemplates.h"
#include "game/rounds/Chest.h"
#include "platform/physics/Physics.h"
#include "tests/rounds/RoundFixture.h"

namespace bk {
namespace {

using test::fieldOf;
using Chests = test::RoundFixture;

// A destroyed object can still be listed, so it is skipped; callers get a live chest or null.
GameObject* findChest(test::TestWorld& w) {
    for (GameObject* g : w.scene().objects())
        if (g->name() == "Chest(Clone)" && !g->isDestroyed()) return g;
    return nullptr;
}

TEST_F(Chests, AnArmedChestComesUpFourToEightSecondsLater) {
    onTheTower();
    auto* spawner = cam->getComponent<ChestSpawner>();
    for (int k = 0; k < 6; ++k) {
        spawner->SpawnChest();
        const float timer = fieldOf<float>(*spawner, "timer");
        EXPECT_GE(timer, 4);
        EXPECT_LE(timer, 8);
        // The limit of 9 lies above the longest delay of 8, so a chest that fails to come ends the
        // loop and the test.
        float waited = 0;
        while (!findChest(w) && waited < 9) w.frame(), waited += w.dt;
        EXPECT_NEAR(waited, timer, 0.02f);
        GameObject* chest = findChest(w);
        ASSERT_TRUE(chest);
        w.scene().destroy(chest);
        w.frame();
    }
}

TEST_F(Chests, ItWaitsWhileMoreThanSixEnemiesAreOnTheField) {
    onTheTower();
    auto* spawner = cam->getComponent<ChestSpawner>();
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 7; ++i) {
        GameObject& e = w.create("Crowd");
        e.setTag("Enemy");
        crowd.push_back(&e);
    }
    spawner->SpawnChest();
    w.seconds(10);
    EXPECT_FALSE(findChest(w));
    // Six enemies are left, which is not more than six. The ten seconds already waited outlast any
    // delay, so the chest comes at once.
    w.scene().destroy(crowd.back());
    w.frames(2);
    EXPECT_TRUE(findChest(w));
}

TEST_F(Chests, ItRisesRestsSinksAndGoesAtMinusSeventeenUnpaid) {
    onTheTower();
    cam->getComponent<ChestSpawner>()->SpawnChest();
    ASSERT_TRUE(w.runUntil([&] { return findChest(w) != nullptr; }, 9));
    GameObject* chest = findChest(w);
    Ref<GameObject> ref = chest;
    auto* c = chest->getComponent<Chest>();
    Ref<GameObject> dirt = fieldOf<Ref<GameObject>>(*c, "dirtParticles");
    ASSERT_TRUE(dirt);
    float t = w.dt;   // its first update ran in the frame that made it
    while (ref && t < 14) {
        if (t > 3.1f && t < 11.9f) {
            EXPECT_FLOAT_EQ(chest->transform().position().y, 5) << t;   // resting, still
        }
        w.frame();
        t += w.dt;
    }
    EXPECT_FALSE(ref);
    EXPECT_FALSE(dirt);
    // Rising 15 units takes 3 seconds, the rest lasts until second 12, and sinking 22 units takes
    // 1.375, which gives about 13.375.
    EXPECT_NEAR(t, 12 + 22.0f / 16, 0.1f);   // up from −10 at 5 a second, then from 5 to −17 at 16
    EXPECT_EQ(upgrades->getMoney(), 0);
}

TEST_F(Chests, TwoArrowsOpenItAndPayFiveOnce) {
    onTheTower();
    cam->getComponent<ChestSpawner>()->SpawnChest();
    w.seconds(8.1f);
    GameObject* chest = findChest(w);
    ASSERT_TRUE(chest);
    // The chest is 0.1 to 4.1 seconds old here; four more seconds put it inside its rest, which
    // runs from second 3 to 12.
    w.seconds(4);   // at rest
    auto* c = chest->getComponent<Chest>();
    const Vector3 p = chest->transform().position();
    for (int i = 0; i < 2; ++i) {
        GameObject* a = w.instantiate(arrowTemplate(), p + Vector3{static_cast<float>(i) * 2 - 1, 6, 0},
                                      Quaternion::lookRotation({0, -1, 0}));
        a->getComponent<Rigidbody>()->setVelocity({0, -40, 0});
    }
    w.seconds(0.5f);
    EXPECT_TRUE(fieldOf<bool>(*c, "opened"));
    EXPECT_EQ(upgrades->getMoney(), 5);
    EXPECT_EQ(floating(), std::vector<std::string>{"+5"});
    EXPECT_TRUE(fieldOf<Ref<GameObject>>(*c, "CoinParticles")->activeSelf());
    w.seconds(1);
    EXPECT_NEAR(c->ChestLid->transform().localEulerAngles().z, 220, 0.5f);   // swung open
    // A second later the sum is still 5, so neither the second arrow nor the open lid pays again.
    EXPECT_EQ(upgrades->getMoney(), 5);
}

}  // namespace
}  // namespace bk
