#pragma once
#include <SDL2/SDL.h>

#include "platform/input/sdl/ControllerSlot.h"

namespace bk {

struct Vibration;

/// The rumble of the first connected game controller that has one: plays the game's vibrations.
class ControllerRumble {
public:
    /// Handles controller added/removed events.
    void handle(const SDL_Event& e) { slot_.handle(e); }
    /// Whether a controller with a rumble is open.
    bool active() const { return slot_.controller() != nullptr; }
    /// Rumbles for the vibration (it replaces one still running).
    void play(const Vibration& v);

private:
    static bool accept(SDL_GameController* c);
    ControllerSlot slot_{accept};
};

}  // namespace bk
