/*
 * Stateless arithmetic behind a wall section's health, model and bar colour.
 */
#include "game/castle/WallRules.h"
#include "platform/core/Saturating.h"

namespace bk {

float wallFullHealth(int level) { return static_cast<float>(mulSat(level, 25)); }

int wallModelAfterUpgrade(int from) { return (from >= 1 && from <= 3) ? from + 1 : 0; }

Color barFade(Color c, float dt) {
    if (c == Color::green()) return c;
    // With dt 0.1, red (1, 0, 0) becomes (0.7, 0.3, 0).
    return {c.r - 3 * dt, c.g + 3 * dt, 0, 1};
}

}  // namespace bk
