/*
 * Maps wheel angles to prizes and detects sector changes, with sectors 45 degrees wide.
 */
#include "game/flow/WheelRules.h"

namespace bk {

int wheelPrize(float a) {
    constexpr int kPrizes[7] = {1, 10, 25, 50, 25, 10, 1};
    // An angle of 100 lies between 90 and 135, so i = 2 and the prize is 25.
    for (int i = 0; i < 7; ++i)
        if (a > 45.0f * static_cast<float>(i) && a < 45.0f * static_cast<float>(i + 1)) return kPrizes[i];
    return 0;
}

bool crossedBoundary(float from, float to) {
    for (int i = 1; i <= 7; ++i) {
        const float b = 45.0f * static_cast<float>(i);
        if (from < b && to > b) return true;
    }
    // Handles the wrap past 0, such as 350 to 10, which the loop cannot see.
    return from > 315 && from < 360 && to > 0 && to < 45;
}

}  // namespace bk
