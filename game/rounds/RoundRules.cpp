#include "game/rounds/RoundRules.h"

#include "platform/core/Random.h"
#include "platform/core/Saturating.h"

namespace bk {

int roundTotal(int r) { return mulSat(2, addSat(r, r / 3)); }

// Written as the designers tuned it, in single precision: a third of the rounds played, rounded
// down, plus two a round.
int roundDifficulty(int round) {
    return addSat(truncSat(static_cast<float>(subSat(round, 1)) * 0.33333334f), subSat(mulSat(2, round), 2));
}

int roundCoins(int d) { return truncSat(static_cast<float>(d) * 1.2f); }

int roundMoney(int round) { return addSat(round, 9); }

std::array<SpawnBudget, 4> splitDifficulty(int total, Random& rng) {
    std::array<SpawnBudget, 4> out{};
    bool served[4] = {false, false, false, false};
    int left = total;
    for (int i = 0; i < 4; ++i) {
        int b = rng.range(0, 4);
        while (served[b]) b = rng.range(0, 4);
        served[b] = true;
        int c = left;
        if (i < 3) {
            const int h = left / 8;
            c = left / (4 - i) + (h > 0 ? rng.range(-h, h) : 0);
        }
        out[static_cast<size_t>(i)] = {b, c};
        left -= c;
    }
    return out;
}

}  // namespace bk
