#include <gtest/gtest.h>

#include "game/bow/DrawRules.h"
#include "game/castle/BowRules.h"

namespace bk {
namespace {

struct DrawCase {
    float draw, impulse, fov;
};

// Strength 68 (level 1). Impulse S below 0.2 s, S × (1 + draw) from 0.2 s, capped at a draw of 1.
TEST(DrawRules, ImpulseAndFieldOfViewByDrawTime) {
    // Above 0.2 the view narrows by 20 × draw²: at 0.21 that is 80 - 0.882 = 79.118, at 0.5 it is
    // 75.
    const DrawCase cases[] = {
        {0.0f, 68, 80},    {0.19f, 68, 80},   {0.2f, 81.6f, 80},      // 0.2 is charged, not yet zoomed
        {0.21f, 82.28f, 79.118f}, {0.5f, 102, 75}, {1.0f, 136, 60}, {1.5f, 136, 60},
        {-0.03f, 68, 80},  // the charge may fall slightly below 0
    };
    for (const DrawCase& c : cases) {
        EXPECT_NEAR(impulseForDraw(68, c.draw), c.impulse, 1e-3f) << "draw " << c.draw;
        EXPECT_NEAR(fieldOfViewForDraw(c.draw), c.fov, 1e-3f) << "draw " << c.draw;
    }
}

// The crosshair's draw indicator: nothing during a tap, evenly to full from 0.2 s to 1 s.
TEST(DrawRules, PowerShownFromTheTapThresholdToTheFullDraw) {
    const struct {
        float draw, power;
    } cases[] = {{-0.03f, 0}, {0, 0}, {0.19f, 0}, {0.2f, 0}, {0.4f, 0.25f}, {0.6f, 0.5f}, {1.0f, 1}, {1.5f, 1}};
    for (const auto& c : cases) EXPECT_NEAR(drawPower(c.draw), c.power, 1e-5f) << "draw " << c.draw;
}

// The charge is 1 + draw / 2, so a draw of 0.6 gives 1.3.
TEST(DrawRules, ChargeCarriedByTheArrow) {
    EXPECT_FLOAT_EQ(chargeForDraw(0.2f), 1.1f);
    EXPECT_FLOAT_EQ(chargeForDraw(0.6f), 1.3f);
    EXPECT_FLOAT_EQ(chargeForDraw(1.0f), 1.5f);
}

TEST(BowRules, StrengthAndFireRateByLevel) {
    const float strength[] = {68, 76, 84, 92, 100, 108, 116, 124, 132, 140};
    // The reload time is 3 / (level + 3): 3/4 = 0.75 at level 1, 3/7 = 0.4286 at level 4.
    const float rate[] = {0.75f, 0.6f, 0.5f, 0.4286f, 0.375f, 0.3333f, 0.3f, 0.2727f, 0.25f, 0.2308f};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_FLOAT_EQ(strengthForLevel(level), strength[level - 1]) << "level " << level;
        EXPECT_NEAR(fireRateForLevel(level), rate[level - 1], 5e-5f) << "level " << level;
    }
}

TEST(BowRules, ReloadShrinksTowardsZeroWithoutReachingIt) {
    EXPECT_FLOAT_EQ(fireRateForLevel(1), 0.75f);
    EXPECT_GT(fireRateForLevel(100000), 0.0f);
    EXPECT_LT(fireRateForLevel(1000), fireRateForLevel(999));
    EXPECT_FLOAT_EQ(strengthForLevel(1000), 8060);
}

TEST(BowRules, LevelsPastAMillionCountAsAMillion) {
    // 8 × level + 60 would overflow an int from level 268,435,449 on.
    struct Case {
        int level;
        float strength, rate;
    };
    // Levels below 0 count as 0, which gives a strength of 60 and a reload of 3 / 3 = 1.
    const Case cases[] = {
        {1000000, 8000060, 0.5f / (1000003.0f / 6)},
        {1000001, 8000060, 0.5f / (1000003.0f / 6)},
        {2147483647, 8000060, 0.5f / (1000003.0f / 6)},
        {0, 60, 1.0f},
        {-3, 60, 1.0f},   // would divide by zero
        {-2147483647 - 1, 60, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(strengthForLevel(c.level), c.strength) << c.level;
        EXPECT_FLOAT_EQ(fireRateForLevel(c.level), c.rate) << c.level;
    }
}

}  // namespace
}  // namespace bk
