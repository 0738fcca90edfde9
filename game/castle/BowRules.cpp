#include "game/castle/BowRules.h"

#include <algorithm>

namespace bk {

float strengthForLevel(int level) { return static_cast<float>(8 * std::clamp(level, 0, kMaxBowLevel) + 60); }

// Written as the designers tuned it, in single precision: 0.5 s at a "level 3" baseline of 6.
float fireRateForLevel(int level) {
    return 0.5f / ((static_cast<float>(std::clamp(level, 0, kMaxBowLevel)) + 3.0f) / 6.0f);
}

}  // namespace bk
