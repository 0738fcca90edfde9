#include "platform/input/sdl/ControllerRumble.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Haptics.h"

namespace bk {

void ControllerRumble::close() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    id_ = -1;
}

void ControllerRumble::handle(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
        SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
        if (!c) return;
        if (SDL_GameControllerHasRumble(c)) {
            controller_ = c;
            id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        } else {
            SDL_GameControllerClose(c);
        }
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ && e.cdevice.which == id_) {
        close();
    }
}

void ControllerRumble::play(const Vibration& v) {
    if (!controller_) return;
    // The heavy low-frequency motor carries the strength; the light one adds a little bite.
    const auto low = static_cast<Uint16>(std::lround(v.strength * 0xFFFF));
    const auto high = static_cast<Uint16>(std::lround(v.strength * 0.5f * 0xFFFF));
    const auto ms = static_cast<Uint32>(std::clamp(v.seconds, 0.0f, 5.0f) * 1000);
    SDL_GameControllerRumble(controller_, low, high, ms);
}

}  // namespace bk
