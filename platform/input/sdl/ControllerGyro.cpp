/*
 * Holds at most one open controller with a gyroscope and turns its rate into degrees of view.
 * handle() adopts an added controller only if its sensor switches on, and closes it again
 * otherwise; turn() scales the current rate by the elapsed time.
 */
#include "platform/input/sdl/ControllerGyro.h"

namespace bk {

void ControllerGyro::close() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    id_ = -1;
}

void ControllerGyro::handle(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
        SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
        if (!c) return;
        if (SDL_GameControllerHasSensor(c, SDL_SENSOR_GYRO) &&
            SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_GYRO, SDL_TRUE) == 0) {
            controller_ = c;
            // An added event carries a device index but a removed event an instance id, so the id
            // is kept for matching.
            id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        } else {
            SDL_GameControllerClose(c);
        }
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ && e.cdevice.which == id_) {
        close();
    }
}

Vector2 ControllerGyro::turn(float seconds) {
    if (!controller_) return {};
    float rate[3] = {};
    if (SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_GYRO, rate, 3) != 0) return {};
    // SDL reports radians per second: x pitches the controller up, y turns it left.
    constexpr float kDeg = 180.0f / 3.14159265f;
    return {-rate[1] * kDeg * seconds, rate[0] * kDeg * seconds};
}

}  // namespace bk
