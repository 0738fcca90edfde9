/*
 * Sets the detail distance again in every update, so a value set elsewhere does not last; without
 * a Terrain it does nothing.
 */
#include "game/settings/IncreaseDrawDistance.h"

#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"

namespace bk {

void IncreaseDrawDistance::update() {
    if (auto* t = gameObject().getComponent<Terrain>()) t->detailObjectDistance = 1000;
}

void IncreaseDrawDistance::inspect(Inspector&) {}

}  // namespace bk
