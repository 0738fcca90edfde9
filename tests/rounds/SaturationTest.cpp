// Sums of the game's rules at the ends of int's range: coins, money, the round counter, wall and
// bow levels and the prices and rewards worked out from them stop at the largest (or smallest)
// int; none wraps round, and no addition of a positive amount makes one negative.
#include <gtest/gtest.h>

#include <climits>

#include "game/castle/UpgradeRules.h"
#include "game/castle/WallHealth.h"
#include "game/castle/WallRules.h"
#include "game/rounds/RoundRules.h"
#include "tests/rounds/RoundFixture.h"

namespace bk {
namespace {

// Ordinary inputs sit beside the extremes so that a rule that merely returned its limit would fail
// too. The money rows pin down where clamping begins: the rule adds 9, so 2 gives 11, INT_MAX - 10
// gives INT_MAX - 1, and INT_MAX - 9 lands exactly on the limit.
TEST(Saturation, RulesAtTheEndsOfTheirRange) {
    struct Case {
        const char* sum;
        int got, want;
    };
    const Case cases[] = {
        {"round total of round 1", roundTotal(1), 2},
        {"round total of the largest round", roundTotal(INT_MAX), INT_MAX},
        {"round total of the smallest round", roundTotal(INT_MIN), INT_MIN},
        {"difficulty at counter 2", roundDifficulty(2), 2},
        {"difficulty at the largest counter", roundDifficulty(INT_MAX), INT_MAX},
        {"difficulty at the smallest counter", roundDifficulty(INT_MIN), INT_MIN},
        {"coins for difficulty 11", roundCoins(11), 13},
        {"coins for the largest difficulty", roundCoins(INT_MAX), INT_MAX},
        {"coins for the smallest difficulty", roundCoins(INT_MIN), INT_MIN},
        {"money at counter 2", roundMoney(2), 11},
        {"money at the largest counter", roundMoney(INT_MAX), INT_MAX},
        {"money 9 below the largest counter", roundMoney(INT_MAX - 9), INT_MAX},
        {"money 10 below the largest counter", roundMoney(INT_MAX - 10), INT_MAX - 1},
        {"level price at level 1", levelPrice(1), 5},
        {"level price at the largest level", levelPrice(INT_MAX), INT_MAX},
        {"level price at the smallest level", levelPrice(INT_MIN), INT_MIN + 3},
        {"wall upgrade price at level 4", wallUpgradePrice(4), 80},
        {"wall upgrade price at the largest level", wallUpgradePrice(INT_MAX), INT_MAX},
        {"wall upgrade price at the smallest level", wallUpgradePrice(INT_MIN), INT_MIN},
        {"wall health at level 5", static_cast<int>(wallFullHealth(5)), 125},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.sum;
    // Checked as floats, outside the int table: INT_MAX rounds up to 2147483648 as a float, and
    // converting that back to int would be out of range.
    EXPECT_EQ(wallFullHealth(INT_MAX), static_cast<float>(INT_MAX));
    EXPECT_EQ(wallFullHealth(INT_MIN), static_cast<float>(INT_MIN));
}

class SaturationInPlay : public test::RoundFixture {};

// The counter is one ahead of the round being finished, so counter 2 records high score 1 and
// INT_MAX records INT_MAX - 1.
TEST_F(SaturationInPlay, CoinsAndMoneyNearTheLimitStopThereAtTheEndOfARound) {
    struct Case {
        int coins, money, round;   ///< stored coins, money and the round counter before the end
        int wantCoins, wantMoney, wantHighScore;
    };
    // A round ended at counter 2 pays 2 coins and 11 money. In the first row 2147483646 + 2 would
    // pass the limit by one, and in the second INT_MAX - 5 + 11 would pass it by six; both must
    // stop at INT_MAX.
    const Case cases[] = {
        {2147483646, 0, 2, INT_MAX, 11, 1},                          // coins at the limit
        {0, INT_MAX - 5, 2, 2, INT_MAX, 1},                          // money at the limit
        {5, 7, INT_MAX, INT_MAX, INT_MAX, INT_MAX - 1},              // the last round there is
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX - 1},  // everything at once
    };
    startGame();
    w.seconds(1);
    // All rows run in one game, so each must first overwrite what the row before left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "coins " << c.coins << ", money " << c.money << ", round " << c.round);
        w.settings.setInt("coins", c.coins);
        // Back to 0, so that the expected score has to be written by this row's round end, not
        // left over from an earlier row.
        w.settings.setInt("highScore", 0);
        test::fieldOf<int>(*upgrades, "money") = c.money;
        round() = c.round;
        // The screen is still up from the previous row; left active, it would end the wait below
        // at once, before this round's sums are made.
        screen->setActive(false);
        killAll();
        ASSERT_TRUE(w.runUntil([&] { return screen->activeSelf(); }, 30));
        EXPECT_EQ(w.settings.getInt("coins"), c.wantCoins);
        EXPECT_EQ(upgrades->getMoney(), c.wantMoney);
        EXPECT_EQ(w.settings.getInt("highScore"), c.wantHighScore);
    }
}

TEST_F(SaturationInPlay, TheRoundCounterStopsAtItsEnds) {
    startGame();
    w.seconds(1);
    round() = INT_MAX;
    controller->NewRound();
    w.frame();
    EXPECT_EQ(controller->GetRound(), INT_MAX);
    // A budget worked out from a wrapped counter would show up here as a negative number.
    for (const char* s : {"SpawnU", "SpawnD", "SpawnL", "SpawnR"}) EXPECT_GE(budget(s), 0) << s;
    // The other end: one step down from INT_MIN would wrap round to a huge positive round.
    round() = INT_MIN;
    controller->newLife();
    EXPECT_EQ(controller->GetRound(), INT_MIN);
}

TEST_F(SaturationInPlay, LevelsAndArrowsStopAtTheLargestInt) {
    startGame();
    w.seconds(1);
    // A level bought at the largest price takes all the money and the level stays where it is.
    test::fieldOf<int>(*upgrades, "money") = INT_MAX;
    // The price at this level is INT_MAX too, so only the full purse can pay it. The money falling
    // to 0 proves that the purchase went through, and that the level stood still by clamping and
    // not by refusal.
    test::fieldOf<int>(*upgrades, "Strength") = INT_MAX;
    upgrades->upgradeStrength();
    EXPECT_EQ(upgrades->getStrengthStat(), INT_MAX);
    EXPECT_EQ(upgrades->getMoney(), 0);
    // The strength purchase emptied the purse, so it is filled again for the wall.
    test::fieldOf<int>(*upgrades, "money") = INT_MAX;
    test::fieldOf<int>(*upgrades, "wallUpgrade") = INT_MAX;
    upgrades->upgradeWall();
    EXPECT_EQ(upgrades->GetWallUpgrade(), INT_MAX);

    WallHealth* wall = nullptr;
    // Keeps the last wall section found; one is enough for the checks below.
    for (GameObject* g : w.scene().objects())
        if (auto* wh = g->getComponent<WallHealth>()) wall = wh;
    ASSERT_TRUE(wall);
    test::fieldOf<int>(*wall, "upgrade") = INT_MAX;
    wall->UpgradeWall();
    EXPECT_EQ(test::fieldOf<int>(*wall, "upgrade"), INT_MAX);
    // Resetting refills the health from the section's level, which carries the clamped level
    // through to the float health.
    wall->reset();
    EXPECT_EQ(wall->health, static_cast<float>(INT_MAX));

    test::fieldOf<int>(*shoot, "fireArrow") = INT_MAX;
    shoot->AddFireArrow();
    EXPECT_EQ(test::fieldOf<int>(*shoot, "fireArrow"), INT_MAX);
    test::fieldOf<int>(*shoot, "oilArrow") = INT_MAX;
    shoot->AddOilArrow();
    EXPECT_EQ(test::fieldOf<int>(*shoot, "oilArrow"), INT_MAX);
}

}  // namespace
}  // namespace bk
