#pragma once
#include <array>

namespace bk {

class Random;

/// The total difficulty budget of round r (1 and up): 2 × (r + r div 3), so 2, 4, 8, 10, 12, 16
/// for rounds 1 to 6.
int roundTotal(int r);

/// The round controller's difficulty for its counter `round` (one ahead of the round played):
/// trunc((round − 1) × 0.33333334) + 2 × round − 2 in single precision, which is
/// (round − 1) div 3 + 2 × (round − 1) for every reachable round.
int roundDifficulty(int round);

/// Coins paid at the end of a round whose controller difficulty is d: trunc(d × 1.2) in single
/// precision (2, 4, 8, 10, 13 for rounds 1 to 5).
int roundCoins(int d);

/// Money paid at the end of a round when the controller's counter reads `round`: round + 9
/// (11 after round 1).
int roundMoney(int round);

/// One spawn point's share of a round's total.
struct SpawnBudget {
    int spawn = 0;    ///< which of the four spawn points, 0 to 3
    int budget = 0;   ///< its budget, 0 or more
};

/// Splits a round's total over the four spawn points, served in a random order: each of the first
/// three gets what is left divided by the spawn points still to serve, plus a random integer from
/// −h to h − 1 with h = what is left div 8; the last gets the rest. The budgets add up to total.
std::array<SpawnBudget, 4> splitDifficulty(int total, Random& rng);

}  // namespace bk
