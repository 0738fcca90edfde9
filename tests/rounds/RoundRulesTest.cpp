/*
 * Checks the number rules of rounds and shop prices without a scene. A round's total is split into
 * budgets for four spawn points, and a finished round's difficulty gives its coins. Only the split
 * draws at random, so its tests pass in a seeded generator and repeat exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/castle/UpgradeRules.h"
#include "game/rounds/RoundRules.h"
#include "platform/core/Random.h"

namespace bk {
namespace {

TEST(RoundRules, RoundTotalsGrowByTwoAndATwoEveryThirdRound) {
    // The extra two falls on rounds 3, 6, 9 and 12: 4 goes to 8, 12 to 16, 20 to 24 and 28 to 32.
    const int totals[] = {2, 4, 8, 10, 12, 16, 18, 20, 24, 26, 28, 32};
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(roundTotal(r), totals[r - 1]) << "round " << r;
}

// Round n just finished: the controller's counter reads n + 1.
TEST(RoundRules, RewardsOfTheFirstTenRounds) {
    struct Row {
        int n, d, coins, money;
    };
    const Row rows[] = {{1, 2, 2, 11},   {2, 4, 4, 12},   {3, 7, 8, 13},   {4, 9, 10, 14},  {5, 11, 13, 15},
                        {6, 14, 16, 16}, {7, 16, 19, 17}, {8, 18, 21, 18}, {9, 21, 25, 19}, {10, 23, 27, 20}};
    for (const Row& r : rows) {
        EXPECT_EQ(roundDifficulty(r.n + 1), r.d) << "round " << r.n;
        EXPECT_EQ(roundCoins(roundDifficulty(r.n + 1)), r.coins) << "round " << r.n;
        EXPECT_EQ(roundMoney(r.n + 1), r.money) << "round " << r.n;
    }
}

TEST(RoundRules, TheSplitServesEachSpawnPointOnceAndAddsUpToTheTotal) {
    Random rng(3);
    for (int r = 1; r <= 30; ++r)
        for (int k = 0; k < 20; ++k) {
            const int total = roundTotal(r);
            int sum = 0;
            bool served[4] = {};
            for (const SpawnBudget& s : splitDifficulty(total, rng)) {
                ASSERT_GE(s.budget, 0);
                // The entry's place in the split is not its spawn point; s.spawn names the point,
                // and no point may come twice.
                ASSERT_FALSE(served[s.spawn]);
                served[s.spawn] = true;
                sum += s.budget;
            }
            EXPECT_EQ(sum, total) << "round " << r;
        }
}

TEST(RoundRules, RoundOneSplitsAsZeroZeroOneOne) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random rng(seed);
        auto s = splitDifficulty(2, rng);
        // Only the budgets are fixed for every seed; which points receive them is left open here.
        EXPECT_EQ(s[0].budget, 0);
        EXPECT_EQ(s[1].budget, 0);
        EXPECT_EQ(s[2].budget, 1);
        EXPECT_EQ(s[3].budget, 1);
    }
}

TEST(RoundRules, RoundTwelveGivesTheFirstSpawnPointEightPlusFromMinusFourToThree) {
    Random rng(5);
    int lo = 100, hi = -100;
    for (int k = 0; k < 400; ++k) {
        const int first = splitDifficulty(32, rng)[0].budget;
        lo = std::min(lo, first);
        hi = std::max(hi, first);
    }
    // A quarter of 32 is 8, so the first budget runs from 8 - 4 to 8 + 3. Both ends must turn up
    // within the 400 draws.
    EXPECT_EQ(lo, 4);
    EXPECT_EQ(hi, 11);
}

TEST(UpgradeRules, PricesByLevel) {
    const int level[] = {5, 7, 9, 11, 13, 15, 17, 19, 21, 23};
    for (int l = 1; l <= 10; ++l) EXPECT_EQ(levelPrice(l), level[l - 1]);
    const int wall[] = {20, 40, 60, 80, 100};
    for (int l = 1; l <= 5; ++l) EXPECT_EQ(wallUpgradePrice(l), wall[l - 1]);
    EXPECT_EQ(purchasePrice(Purchase::RepairWalls, 3, 3, 3), 10);
    EXPECT_EQ(purchasePrice(Purchase::RepairTower, 3, 3, 3), 12);
    EXPECT_EQ(purchasePrice(Purchase::FireArrow, 3, 3, 3), 2);
    EXPECT_EQ(purchasePrice(Purchase::OilArrow, 3, 3, 3), 7);
    // Fire rate is priced by the second number, level 4, and the wall below by the third, level 2.
    // The four prices above are flat.
    EXPECT_EQ(purchasePrice(Purchase::FireRate, 1, 4, 1), 11);
    EXPECT_EQ(purchasePrice(Purchase::UpgradeWall, 1, 1, 2), 40);
}

}  // namespace
}  // namespace bk
