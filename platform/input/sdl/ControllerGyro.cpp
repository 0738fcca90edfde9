#include "platform/input/sdl/ControllerGyro.h"

namespace bk {

bool ControllerGyro::accept(SDL_GameController* c) {
    return SDL_GameControllerHasSensor(c, SDL_SENSOR_GYRO) &&
           SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_GYRO, SDL_TRUE) == 0;
}

Vector2 ControllerGyro::turn(float seconds) {
    SDL_GameController* controller = slot_.controller();
    if (!controller) return {};
    float rate[3] = {};
    if (SDL_GameControllerGetSensorData(controller, SDL_SENSOR_GYRO, rate, 3) != 0) return {};
    // SDL reports radians per second: x pitches the controller up, y turns it left.
    constexpr float kDeg = 180.0f / 3.14159265f;
    return {-rate[1] * kDeg * seconds, rate[0] * kDeg * seconds};
}

}  // namespace bk
