#pragma once
#include <SDL2/SDL.h>

#include "platform/input/sdl/ControllerSlot.h"

#include "platform/core/Vector3.h"

namespace bk {

/// A connected game controller with a gyroscope (SDL's sensor API); while one is present it
/// drives the virtual gyroscope instead of the mouse.
class ControllerGyro {
public:
    /// Handles controller added/removed events.
    void handle(const SDL_Event& e) { slot_.handle(e); }
    /// Whether a controller with a gyroscope is open.
    bool active() const { return slot_.controller() != nullptr; }
    /// Turn since the last call in degrees (right, up), from the controller's rotation rate.
    Vector2 turn(float seconds);

private:
    static bool accept(SDL_GameController* c);
    ControllerSlot slot_{accept};
};

}  // namespace bk
