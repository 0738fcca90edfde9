#pragma once

namespace bk {

/// Highest level the bow's rules count; a level above it (never reached in play) counts as this.
inline constexpr int kMaxBowLevel = 1000000;

/// Impulse given to an uncharged arrow at a strength level (1 and up): 68 at level 1, +8 a level.
/// Levels outside 0 to kMaxBowLevel count as the nearer end.
float strengthForLevel(int level);
/// Seconds until the bow is ready again at a fire-rate level (1 and up): 0.75 at level 1,
/// shrinking towards 0 without reaching it. Levels outside 0 to kMaxBowLevel count as the nearer end.
float fireRateForLevel(int level);

}  // namespace bk
