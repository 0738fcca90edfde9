#pragma once
#include <cstdint>
#include <random>

#include "platform/core/Vector3.h"

namespace bk {

/// The engine's seedable random source. One per engine; same seed, same sequence.
class Random {
public:
    /// A source seeded with `seed`.
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    /// Starts the sequence again from seed `s`.
    void seed(uint64_t s) { gen_.seed(s); }

    /// A float from lo to hi, both ends included.
    float range(float lo, float hi);
    /// An integer from lo (included) to hi (excluded); lo when hi <= lo.
    int range(int lo, int hi);
    /// A point inside the unit sphere (uniform by volume).
    Vector3 insideUnitSphere();
    /// A float from 0 to 1, both included.
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace bk
