/*
 * Looks the terrain up once at start and then forces the detail distance on it in every update, so
 * a changed `distance` takes effect at the next one.
 */
#include "game/settings/IncreaseDrawDistanceInEditor.h"

#include "platform/core/Log.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"

namespace bk {

void IncreaseDrawDistanceInEditor::start() {
    terrain = gameObject().getComponent<Terrain>();
    if (!terrain) {
        log().error(gameObject().name() + " is not a terrain: its forced detail distance is switched off");
        // Switching off stops the updates, so the message is not repeated.
        setEnabled(false);
    }
}

void IncreaseDrawDistanceInEditor::update() {
    if (terrain) terrain->detailObjectDistance = distance;
}

void IncreaseDrawDistanceInEditor::inspect(Inspector& in) {
    in.field("distance", distance);
    in.computed("terrain", [this] { return terrain ? terrain->gameObject().name() : std::string(); });
}

}  // namespace bk
