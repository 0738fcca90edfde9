#include "platform/input/Haptics.h"

#include <algorithm>
#include <cmath>

namespace bk {

void Haptics::vibrate(Vibration v) {
    // A length or strength that is not a number asks for nothing.
    if (!std::isfinite(v.seconds) || !std::isfinite(v.strength) || v.seconds <= 0) return;
    v.strength = std::clamp(v.strength, 0.0f, 1.0f);
    requested_.push_back(v);
}

}  // namespace bk
