/*
 * Holds at most one open controller: the first added one that the accept function approves, until
 * its removal.
 */
#include "platform/input/sdl/ControllerSlot.h"

namespace bk {

void ControllerSlot::close() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    id_ = -1;
}

void ControllerSlot::handle(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
        SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
        if (!c) return;
        if (accept_(c)) {
            controller_ = c;
            // SDL's added event carries a device index but its removed event an instance id, so
            // the latter is kept for comparison.
            id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        } else {
            SDL_GameControllerClose(c);
        }
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ && e.cdevice.which == id_) {
        close();
    }
}

}  // namespace bk
