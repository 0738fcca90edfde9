#include <gtest/gtest.h>

#include "game/flow/StoreRules.h"
#include "game/flow/WheelRules.h"

namespace bk {
namespace {

TEST(WheelRules, SectorsAtAndBetweenEveryBoundary) {
    // Every boundary itself, and anything from 315 to 360, is the continue sector (0).
    const struct {
        float angle;
        int prize;
    } cases[] = {
        {0, 0},      {0.01f, 1},  {22.5f, 1},  {44.99f, 1},  {45, 0},    {45.01f, 10}, {89.9f, 10},
        {90, 0},     {90.1f, 25}, {134.9f, 25}, {135, 0},    {160, 50},  {179.9f, 50}, {180, 0},
        {180.1f, 25}, {224.9f, 25}, {225, 0},   {250, 10},   {270, 0},   {290, 1},     {314.9f, 1},
        {315, 0},    {315.1f, 0}, {340, 0},    {359.99f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(wheelPrize(c.angle), c.prize) << c.angle;
}

TEST(WheelRules, ClickOnCrossingABoundary) {
    const struct {
        float from, to;
        bool click;
    } cases[] = {
        {40, 50, true},     // past 45
        {44, 45, false},    // onto a boundary is not past it
        {45, 50, false},    // leaving a boundary one stood on
        {10, 130, true},    // several boundaries in one turn: still one answer
        {300, 320, true},   // past 315
        {350, 10, true},    // round past 0 into the first sector
        {350, 359, false},
        {359, 0, false},    // onto 0 exactly
        {315, 10, false},   // from exactly 315 the wrap does not count
        {350, 50, false},   // a wrap that lands beyond 45 is not seen
        {100, 100, false},
    };
    for (const auto& c : cases) EXPECT_EQ(crossedBoundary(c.from, c.to), c.click) << c.from << " -> " << c.to;
}

TEST(StoreRules, TheBowsOfTheStore) {
    const struct {
        int choice;
        const char *key, *entry, *notOwned, *purchase;
        int price;
    } cases[] = {
        {1, "bow1", "Bow1", "DarkWood\n10 coins", "-10", 10},
        {2, "bow2", "Bow2", "Crossbow\n50 coins", "-50", 50},
        {3, "bow3", "Bow3", "Banana\n100 coins", "-100", 100},
        {4, "bowBranch", "BowBranch", "Branch\n200 coins", "-200", 200},
    };
    for (const auto& c : cases) {
        const BowEntry* e = bowEntry(c.choice);
        ASSERT_TRUE(e);
        EXPECT_STREQ(e->key, c.key);
        EXPECT_STREQ(e->entryName, c.entry);
        EXPECT_EQ(e->price, c.price);
        EXPECT_EQ(notOwnedLabel(*e), c.notOwned);
        EXPECT_EQ(purchaseText(*e), c.purchase);
    }
    EXPECT_STREQ(bowEntry(0)->key, "bowDefault");
    EXPECT_EQ(bowEntry(-1), nullptr);
    EXPECT_EQ(bowEntry(5), nullptr);
}

TEST(StoreRules, AnEntryLooksEquippedOwnedAffordableOrTooDear) {
    const struct {
        int choice, state, coins;
        BowLook look;
    } cases[] = {
        {0, 2, 0, BowLook::Equipped},      // the default bow, in use
        {0, 0, 0, BowLook::Equipped},      // ... for any value but 1
        {0, 1, 0, BowLook::Owned},
        {1, 1, 0, BowLook::Owned},
        {1, 2, 0, BowLook::Equipped},
        {1, 0, 10, BowLook::Affordable},   // DarkWood costs 10: exactly enough
        {1, 0, 9, BowLook::TooDear},
        {4, 0, 199, BowLook::TooDear},     // Branch costs 200
        {4, 0, 5000, BowLook::Affordable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bowLook(*bowEntry(c.choice), c.state, c.coins), c.look)
            << "bow " << c.choice << ", state " << c.state << ", coins " << c.coins;
}

}  // namespace
}  // namespace bk
