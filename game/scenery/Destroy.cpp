/*
 * Checks the height in every update and destroys the whole object, not just this component.
 */
#include "game/scenery/Destroy.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk {

void Destroy::update() {
    if (transform().position().y <= -70) scene().destroy(&gameObject());
}

void Destroy::inspect(Inspector&) {}

}  // namespace bk
