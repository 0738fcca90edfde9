/*
 * Keeps its own copy of the angles and writes all three back each update, overriding rotations set
 * elsewhere; a full turn takes 3.6 s.
 */
#include "game/scenery/Rotate.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

void Rotate::start() { angle = transform().eulerAngles(); }

void Rotate::update() {
    angle.y += 100 * time().deltaTime();
    transform().setEulerAngles(angle);
}

void Rotate::inspect(Inspector& in) { in.field("angle", angle); }

}  // namespace bk
