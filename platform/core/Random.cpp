/*
 * Draws bounded numbers and points from the one shared generator, so each draw advances the same
 * sequence and the order of calls decides the results.
 */
#include "platform/core/Random.h"

namespace bk {

float Random::range(float lo, float hi) {
    // 24 random bits over [0, 2^24] inclusive so both ends can come up.
    uint64_t r = gen_() % ((1u << 24) + 1);
    float t = static_cast<float>(r) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * t;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened to 64 bits before subtracting, because hi - lo can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(gen_() % span));
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace bk
