#pragma once
#include <SDL2/SDL.h>

#include "platform/core/Vector3.h"

namespace bk {

/// A connected game controller with a gyroscope (SDL's sensor API); while one is present it
/// drives the virtual gyroscope instead of the mouse.
class ControllerGyro {
public:
    /// Closes the controller.
    ~ControllerGyro() { close(); }
    /// Handles controller added/removed events.
    void handle(const SDL_Event& e);
    /// Whether a controller with a gyroscope is open.
    bool active() const { return controller_ != nullptr; }
    /// Turn since the last call in degrees (right, up), from the controller's rotation rate.
    Vector2 turn(float seconds);

private:
    void close();
    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID id_ = -1;
};

}  // namespace bk
