/*
 * Tests the purchases made between rounds: what each costs, what it changes, and how the upgrade
 * screen shows it. Upgrades holds the money and the levels, hands arrows to the shooting component
 * and reaches out to the wall sections, so each test buys something and then looks at these other
 * objects. Balances are set to the exact sum a test will spend, and a final balance of 0 proves
 * that the right prices were charged.
 */
#include <functional>
#include <vector>

#include "game/castle/WallHealth.h"
#include "tests/rounds/RoundFixture.h"

namespace bk {
namespace {

using test::fieldOf;
using Purchases = test::RoundFixture;

// Each purchase at its price: one short does nothing at all; the price exactly leaves 0 and shows
// the price in red beside the money counter.
TEST_F(Purchases, EveryPurchaseAtItsPriceAndOneShort) {
    // The name only labels failures, buy makes the purchase, and price is what the first purchase
    // of that kind should cost.
    struct Row {
        const char* name;
        std::function<void(Upgrades&)> buy;
        int price;
    };
    const std::vector<Row> rows = {{"strength", [](Upgrades& u) { u.upgradeStrength(); }, 5},
                                   {"fire rate", [](Upgrades& u) { u.upgradeFireRate(); }, 5},
                                   {"wall upgrade", [](Upgrades& u) { u.upgradeWall(); }, 20},
                                   {"repair walls", [](Upgrades& u) { u.repairWalls(); }, 10},
                                   {"repair tower", [](Upgrades& u) { u.repairTower(); }, 12},
                                   {"fire arrow", [](Upgrades& u) { u.BuyFireArrow(); }, 2},
                                   {"oil arrow", [](Upgrades& u) { u.BuyOilArrow(); }, 7}};
    onTheTower();   // no game start resets the money meanwhile
    for (const Row& r : rows) {
        // Brings the money back to 0, so that the next line leaves the balance exactly one short
        // of the price.
        upgrades->reset();
        upgrades->increaseMoney(r.price - 1);
        // increaseMoney puts up a floating text of its own, which would otherwise still be found
        // when the refused purchase is checked for leaving none.
        w.seconds(1.1f);   // the "+" text has gone
        const int strength = upgrades->getStrengthStat(), rate = upgrades->getFireRateStat();
        const int wall = upgrades->GetWallUpgrade(), fire = shoot->GetFireArrow(), oil = shoot->GetOilArrow();
        r.buy(*upgrades);
        EXPECT_EQ(upgrades->getMoney(), r.price - 1) << r.name;
        EXPECT_TRUE(floating().empty()) << r.name;
        // One sum covers five counters: had the refused purchase added a level or an arrow, the
        // left side would be larger.
        EXPECT_EQ(upgrades->getStrengthStat() + upgrades->getFireRateStat() + upgrades->GetWallUpgrade() +
                      shoot->GetFireArrow() + shoot->GetOilArrow(),
                  strength + rate + wall + fire + oil)
            << r.name;
        upgrades->increaseMoney(1);
        w.seconds(1.1f);
        r.buy(*upgrades);
        EXPECT_EQ(upgrades->getMoney(), 0) << r.name;
        ASSERT_EQ(floating(), std::vector<std::string>{"-" + std::to_string(r.price)}) << r.name;
        // The price text is the newest child of the money counter, so it is the last one.
        GameObject* text = w.scene().findPath("Canvas/Money")->children().back();
        EXPECT_EQ(text->getComponent<Text>()->color, Color::red()) << r.name;
    }
}

TEST_F(Purchases, PriceLabelsFollowTheLevels) {
    auto label = [&](const char* path) { return w.scene().findPath(path)->getComponent<Text>()->text; };
    onTheTower();   // the start screen's buttons no longer lie over this screen
    screen->setActive(true);
    // Strength costs 5, two steps of fire rate cost 5 and 7, and the wall costs 20: 37 in all,
    // which leaves 0. The labels below then show the following prices, such as 9 for a third step
    // of fire rate.
    upgrades->increaseMoney(5 + 5 + 7 + 20);
    upgrades->upgradeStrength();
    upgrades->upgradeFireRate();
    upgrades->upgradeFireRate();
    upgrades->upgradeWall();
    w.frame();
    EXPECT_EQ(label("Canvas/EndOfRound/StrengthButton/Strength"), "Range: $7");
    EXPECT_EQ(label("Canvas/EndOfRound/FireRateButton/FireRate"), "FireRate: $9");
    EXPECT_EQ(label("Canvas/EndOfRound/UpgradeWallButton/UpgradeWall"), "UpgradeWall: $40");
    EXPECT_FLOAT_EQ(upgrades->getStrength(), 76);
    EXPECT_FLOAT_EQ(upgrades->getFireRate(), 0.5f);
    // With no money left every purchase button looks disabled; 12 makes the tower repair possible.
    auto usable = [&](const char* b) {
        return w.scene().findPath(std::string("Canvas/EndOfRound/") + b)->getComponent<Button>()->interactable;
    };
    EXPECT_FALSE(usable("RepairTowerButton"));
    EXPECT_FALSE(usable("FireArrowPurchase"));
    // Going on to the next round costs nothing, so this button must stay usable with no money.
    EXPECT_TRUE(usable("NextRound"));
    // Exactly the price of the tower repair, and well below the 40 now asked for the wall.
    upgrades->increaseMoney(12);
    w.frame();
    EXPECT_TRUE(usable("RepairTowerButton"));
    EXPECT_FALSE(usable("UpgradeWallButton"));
    ASSERT_TRUE(w.press("Canvas/EndOfRound/RepairTowerButton"));
    EXPECT_EQ(upgrades->getMoney(), 0);
}

TEST_F(Purchases, RepairsAndUpgradesRaiseCollapsedWallSectionsToo) {
    startGame();
    w.frame();
    GameObject* left = w.scene().findPath("WallL");
    auto* wh = left->getComponent<WallHealth>();
    // 25 − 30 = −5. The section collapses in its next update, not in Damage itself, so a frame has
    // to run before the check.
    wh->Damage(30);
    w.frame();
    ASSERT_FALSE(left->activeSelf());   // collapsed
    // One short of the price of 10: the repair must be refused and the section stay down.
    upgrades->increaseMoney(9);
    upgrades->repairWalls();
    EXPECT_FALSE(left->activeSelf());
    upgrades->increaseMoney(1);
    upgrades->repairWalls();
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FLOAT_EQ(wh->health, 25);

    wh->Damage(30);
    w.frame();
    ASSERT_FALSE(left->activeSelf());
    upgrades->increaseMoney(20);
    upgrades->upgradeWall();
    EXPECT_EQ(upgrades->getMoney(), 0);
    EXPECT_EQ(upgrades->GetWallUpgrade(), 2);
    for (const char* s : {"WallU", "WallD", "WallL", "WallR"}) {
        GameObject* section = w.scene().findPath(s);
        EXPECT_TRUE(section->activeSelf()) << s;
        // Level 2 has a full health of 2 × 25 = 50. The section that had fallen to −5 gets the
        // same as the three that stood, so the damage is not carried into the new level.
        EXPECT_FLOAT_EQ(section->getComponent<WallHealth>()->health, 50) << s;
        EXPECT_TRUE(section->find("Level2")->activeSelf()) << s;
        EXPECT_FALSE(section->find("Level1")->activeSelf()) << s;
    }
}

TEST_F(Purchases, SpecialArrowsShowTheirButtonsAndFillTheStock) {
    // One fire arrow at 2 and two oil arrows at 7 each. The second oil arrow costs no more than
    // the first, unlike the upgrades, whose prices rise.
    upgrades->increaseMoney(2 + 7 + 7);
    upgrades->BuyFireArrow();
    upgrades->BuyOilArrow();
    upgrades->BuyOilArrow();
    EXPECT_EQ(shoot->GetFireArrow(), 1);
    EXPECT_EQ(shoot->GetOilArrow(), 2);
    EXPECT_TRUE(w.scene().findPath("Canvas/FireArrowButton")->activeSelf());
    EXPECT_TRUE(w.scene().findPath("Canvas/OilArrowButton")->activeSelf());
    EXPECT_EQ(upgrades->getMoney(), 0);
}

}  // namespace
}  // namespace bk
