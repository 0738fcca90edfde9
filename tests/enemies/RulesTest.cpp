/*
 * These tests call the enemy rule functions directly with fixed inputs, so no scene is built and
 * no test depends on another. Several of them walk a small table of cases, and the stream after an
 * expectation prints the kind as a number to show which row failed. The range test feeds the
 * attack distance from kindStats into inTowerRange and inWallRange, which ties the stats to the
 * range rules. Most comparisons of floats are exact, because the rules give whole or directly
 * stored values.
 */
#include <gtest/gtest.h>

#include "game/enemies/EnemyRules.h"

namespace bk {

// The "(Clone)" ending is part of the name for some kinds and not for others: Knight needs it,
// while ShieldKnight must not have it. A name that matches nothing gives Other instead of failing.
TEST(EnemyRules, KindsAreToldByExactNames) {
    EXPECT_EQ(enemyKind("Vilager(Clone)"), EnemyKind::Vilager);
    EXPECT_EQ(enemyKind("Knight(Clone)"), EnemyKind::Knight);
    EXPECT_EQ(enemyKind("ShieldKnight"), EnemyKind::ShieldKnight);
    EXPECT_EQ(enemyKind("Horse(Clone)"), EnemyKind::Horse);
    EXPECT_EQ(enemyKind("Catapult(Clone)"), EnemyKind::Catapult);
    EXPECT_EQ(enemyKind("Dragon(Clone)"), EnemyKind::Dragon);
    // Never by prefix or substring.
    EXPECT_EQ(enemyKind("Knight"), EnemyKind::Other);
    EXPECT_EQ(enemyKind("ShieldKnight(Clone)"), EnemyKind::Other);
    EXPECT_EQ(enemyKind("Knight(Clone) 1"), EnemyKind::Other);
    EXPECT_EQ(enemyKind("ShieldKnightWhole(Clone)"), EnemyKind::Other);
}

TEST(EnemyRules, HitPointsPerKind) {
    struct Case { EnemyKind k; float hp; } cases[] = {
        {EnemyKind::Vilager, 50}, {EnemyKind::Knight, 125}, {EnemyKind::ShieldKnight, 125}, {EnemyKind::Horse, 125},
        {EnemyKind::Catapult, 250}, {EnemyKind::Dragon, 350}, {EnemyKind::Other, 50},
    };
    // The second argument is the health the enemy's template carries. A Knight gets 125 even
    // though 50 is passed in.
    for (auto c : cases) EXPECT_EQ(kindHealth(c.k, 50), c.hp) << static_cast<int>(c.k);
    EXPECT_EQ(kindHealth(EnemyKind::Vilager, 70), 70);  // the template's own value stays
}

TEST(EnemyRules, ArrowDamageByChargeKindAndFire) {
    struct Case { EnemyKind k; float charge; bool fire; float damage; } cases[] = {
        {EnemyKind::Knight, 1, false, 50},
        {EnemyKind::Knight, 1.5f, false, 75},
        {EnemyKind::Knight, 1.25f, false, 62},
        {EnemyKind::Knight, 1.25f, true, 125},     // trunc(62.5 + 62.5)
        {EnemyKind::Catapult, 1.25f, true, 124},   // 2 × trunc(62.5)
        {EnemyKind::Catapult, 1, true, 100},
        {EnemyKind::Catapult, 1.25f, false, 62},
        {EnemyKind::Dragon, 1.25f, true, 125},
        {EnemyKind::Dragon, 1.1f, true, 110},
        {EnemyKind::Vilager, 1, true, 100},
    };
    // The rows at charge 1.25 with fire tell the two orders of rounding apart. A Knight's 62.5 is
    // doubled before truncation and gives 125, while a Catapult's is cut to 62 first and gives
    // 124. At charge 1 both orders give 100, so that row alone would not notice a swap.
    for (auto c : cases) EXPECT_EQ(arrowDamage(c.k, c.charge, c.fire), c.damage) << static_cast<int>(c.k) << " " << c.charge;
    EXPECT_TRUE(fireArrowIgnites(EnemyKind::Catapult));
    EXPECT_FALSE(fireArrowIgnites(EnemyKind::Dragon));
    EXPECT_FALSE(fireArrowIgnites(EnemyKind::Knight));
}

// Fire adds half on a shield instead of doubling: at charge 1 it turns 50 into 75, where a
// Vilager's body takes 100.
TEST(EnemyRules, ShieldDamage) {
    EXPECT_EQ(shieldArrowDamage(1, false), 50);
    EXPECT_EQ(shieldArrowDamage(1.5f, false), 75);
    EXPECT_EQ(shieldArrowDamage(1, true), 75);
    EXPECT_EQ(shieldArrowDamage(1.25f, true), 93);  // 1.5 × trunc(62.5)
}

TEST(EnemyRules, RangesPerKind) {
    // Tower range is inclusive, wall range exclusive; only an enemy going for the origin uses the tower range.
    struct Case { EnemyKind k; float tower, wall; } cases[] = {
        {EnemyKind::Vilager, 33, 18}, {EnemyKind::Knight, 35, 20}, {EnemyKind::ShieldKnight, 35, 20},
        {EnemyKind::Horse, 40, 25}, {EnemyKind::Catapult, 125, 110}, {EnemyKind::Dragon, 185, 170},
    };
    for (auto c : cases) {
        // The attack distance is not compared with a number of its own; the two edges pin it. For
        // a Knight, 35 is in tower range and 35.01 is not, while 19.99 is in wall range and 20 is
        // not.
        float a = kindStats(c.k).attackDistance;
        EXPECT_TRUE(inTowerRange(c.tower, a, true)) << static_cast<int>(c.k);
        EXPECT_FALSE(inTowerRange(c.tower + 0.01f, a, true));
        EXPECT_FALSE(inTowerRange(c.tower, a, false));
        EXPECT_TRUE(inWallRange(c.wall - 0.01f, a));
        EXPECT_FALSE(inWallRange(c.wall, a));
    }
}

TEST(EnemyRules, HeightsAndSpeeds) {
    struct Case { EnemyKind k; float speed, damage, height; } cases[] = {
        {EnemyKind::Vilager, 3, 1, 0.1f}, {EnemyKind::Knight, 3, 2, 1}, {EnemyKind::ShieldKnight, 2, 2, 1},
        {EnemyKind::Horse, 5, 2, 13}, {EnemyKind::Catapult, 2.5f, 0, 3.5f}, {EnemyKind::Dragon, 4.5f, 0, 160},
        {EnemyKind::Other, 3, 1, 6.5f},
    };
    for (auto c : cases) {
        KindStats s = kindStats(c.k);
        EXPECT_EQ(s.speed, c.speed);
        EXPECT_EQ(s.damage, c.damage);
        EXPECT_EQ(s.height, c.height);
    }
    EXPECT_TRUE(kindStats(EnemyKind::Dragon).alwaysTower);
    // With no attack distance to test, Other has no row in the range table above.
    EXPECT_EQ(kindStats(EnemyKind::Other).attackDistance, 0);
}

TEST(EnemyRules, OutlineShotsAndArm) {
    EXPECT_NEAR(outlineWidth(0), 0.006f, 1e-7f);
    EXPECT_NEAR(outlineWidth(100), 0.0051667f, 1e-6f);
    // The two values above fit a straight line that falls by about 0.00000833 per unit and reaches
    // zero near 720, so 730 is just past the sign change.
    EXPECT_LT(outlineWidth(730), 0.0f);  // not clamped
    // When the first flag is true the second makes no difference; when it is false the second
    // raises 8 to 12.
    EXPECT_EQ(shotDamage(true, false), 7);
    EXPECT_EQ(shotDamage(true, true), 7);
    EXPECT_EQ(shotDamage(false, false), 8);
    EXPECT_EQ(shotDamage(false, true), 12);
    EXPECT_EQ(catapultArmAngle(3), 45);
    EXPECT_EQ(catapultArmAngle(0), 0);
}

}  // namespace bk
