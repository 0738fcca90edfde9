/*
 * Counts frame time down and destroys the object in the update that reaches 0, so frames without
 * frame time do not age it.
 */
#include "game/scenery/ParticalDestroy.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void ParticalDestroy::update() {
    timer -= time().deltaTime();
    if (timer <= 0) scene().destroy(&gameObject());
}

void ParticalDestroy::inspect(Inspector& in) { in.field("timer", timer); }

}  // namespace bk
