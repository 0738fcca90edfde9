#pragma once
#include <SDL2/SDL.h>

namespace bk {

/// The first connected game controller that a feature can use (one with a rumble, one with a
/// gyroscope): opened when it is added, closed when it is removed or the slot goes.
class ControllerSlot {
public:
    /// Whether an added controller serves; may set it up (turn a sensor on) and say no if that fails.
    using Accept = bool (*)(SDL_GameController*);

    explicit ControllerSlot(Accept accept) : accept_(accept) {}
    /// Closes the controller.
    ~ControllerSlot() { close(); }
    ControllerSlot(const ControllerSlot&) = delete;
    ControllerSlot& operator=(const ControllerSlot&) = delete;

    /// Handles controller added/removed events.
    void handle(const SDL_Event& e);
    /// The open controller, or null.
    SDL_GameController* controller() const { return controller_; }

private:
    void close();
    Accept accept_;
    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID id_ = -1;
};

}  // namespace bk
