/*
 * Draws a cloud's look and speed once at start, then only moves it until it is far enough along z
 * to be destroyed.
 */
#include "game/scenery/CloudMove.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void CloudMove::start() {
    // The upper end is left out, so the draw is 0, 1 or 2. Turning about z leaves the direction of
    // the drift unchanged.
    transform().setEulerAngles({0, 0, 90.0f * static_cast<float>(random().range(0, 3))});
    speed = random().range(10.0f, 25.0f);
    const float a = random().range(1.25f, 2.0f);
    const float b = random().range(1.25f, 2.0f);
    const float c = random().range(1.5f, 2.0f);
    transform().setLocalScale({a, b, c});
}

void CloudMove::update() {
    transform().translate({0, 0, speed * time().deltaTime()});
    if (transform().position().z > 1500) scene().destroy(&gameObject());
}

void CloudMove::inspect(Inspector& in) { in.field("speed", speed); }

}  // namespace bk
