/*
 * Destroys its object at the first check, from start or update, that finds a gyroscope.
 */
#include "game/aiming/GyroCheck.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace bk {

void GyroCheck::check() {
    if (input().gyro().present) scene().destroy(&gameObject());
}

}  // namespace bk
