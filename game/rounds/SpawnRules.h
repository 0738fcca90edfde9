#pragma once
#include <array>

#include "platform/core/Vector3.h"

namespace bk {

class Random;

/// What each entry of a spawn point's enemy list costs out of its budget; entry 0 is the cheapest.
inline constexpr std::array<float, 6> kEnemiesDifficulty{1.0f, 1.5f, 3.0f, 2.5f, 3.5f, 5.0f};

/// Draws an entry of a list of `count` enemies (1 to 6) uniformly among those the budget can pay
/// for, drawing again until one is affordable. Returns -1, drawing nothing, when the budget is
/// below the cheapest cost.
int drawAffordableEnemy(int count, float budget, Random& rng);

/// Where an enemy appears relative to its spawn point: x and then z each from -50 to 50, y 0.
Vector3 spawnScatter(Random& rng);

}  // namespace bk
