#pragma once

namespace bk {

/// Impulse given to an uncharged arrow at a strength level (1 and up): 68 at level 1, +8 a level.
float strengthForLevel(int level);
/// Seconds until the bow is ready again at a fire-rate level (1 and up): 0.75 at level 1,
/// shrinking towards 0 without reaching it.
float fireRateForLevel(int level);

}  // namespace bk
