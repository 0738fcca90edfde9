/*
 * Picks enemies by drawing again until one fits the budget, and scatters them on the ground plane.
 */
#include "game/rounds/SpawnRules.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace bk {

int drawAffordableEnemy(int count, float budget, Random& rng) {
    // This guard also lets the loop below end: past it, entry 0 is always affordable.
    if (budget < kEnemiesDifficulty[0] || count < 1) return -1;
    // Keeps the index inside the cost table when the list is longer.
    count = std::min(count, static_cast<int>(kEnemiesDifficulty.size()));
    // Costs do not rise strictly with the index: a budget of 2.5 pays for entry 3 but not entry 2.
    int k = rng.range(0, count);
    while (kEnemiesDifficulty[static_cast<size_t>(k)] > budget) k = rng.range(0, count);
    return k;
}

Vector3 spawnScatter(Random& rng) {
    const float x = rng.range(-50.0f, 50.0f);
    const float z = rng.range(-50.0f, 50.0f);
    return {x, 0, z};
}

}  // namespace bk
