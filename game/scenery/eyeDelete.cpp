/*
 * Checks the height in every update, so an object that starts at 0 or below goes in its first one.
 */
#include "game/scenery/eyeDelete.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk {

void eyeDelete::update() {
    if (transform().position().y <= 0) scene().destroy(&gameObject());
}

void eyeDelete::inspect(Inspector&) {}

}  // namespace bk
