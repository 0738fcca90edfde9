/*
 * Keeps a text at one less than the round controller's counter, which runs one ahead of the round
 * played; without a controller or a text it changes nothing.
 */
#include "game/rounds/EndRoundDisplay.h"

#include <string>

#include "game/rounds/SpawnController.h"
#include "platform/core/Saturating.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void EndRoundDisplay::update() {
    if (!spawnController) return;
    auto* sc = spawnController->getComponent<SpawnController>();
    auto* text = gameObject().getComponent<Text>();
    if (sc && text) text->text = "Final Round: " + std::to_string(subSat(sc->GetRound(), 1));
}

void EndRoundDisplay::inspect(Inspector& in) {
    in.field("spawnController", spawnController);
}

}  // namespace bk
