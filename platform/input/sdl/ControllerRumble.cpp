#include "platform/input/sdl/ControllerRumble.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Haptics.h"

namespace bk {

bool ControllerRumble::accept(SDL_GameController* c) {
    return SDL_GameControllerHasRumble(c) == SDL_TRUE;
}

void ControllerRumble::play(const Vibration& v) {
    SDL_GameController* controller = slot_.controller();
    if (!controller) return;
    // The heavy low-frequency motor carries the strength; the light one adds a little bite.
    const auto low = static_cast<Uint16>(std::lround(v.strength * 0xFFFF));
    const auto high = static_cast<Uint16>(std::lround(v.strength * 0.5f * 0xFFFF));
    const auto ms = static_cast<Uint32>(std::clamp(v.seconds, 0.0f, 5.0f) * 1000);
    SDL_GameControllerRumble(controller, low, high, ms);
}

}  // namespace bk
