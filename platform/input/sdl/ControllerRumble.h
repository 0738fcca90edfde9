#pragma once
#include <SDL2/SDL.h>

namespace bk {

struct Vibration;

/// The rumble of the first connected game controller that has one: plays the game's vibrations.
class ControllerRumble {
public:
    /// Closes the controller.
    ~ControllerRumble() { close(); }
    /// Handles controller added/removed events.
    void handle(const SDL_Event& e);
    /// Whether a controller with a rumble is open.
    bool active() const { return controller_ != nullptr; }
    /// Rumbles for the vibration (it replaces one still running).
    void play(const Vibration& v);

private:
    void close();
    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID id_ = -1;
};

}  // namespace bk
