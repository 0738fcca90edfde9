/*
 * Rebuilds the text on its own object from the stored settings each frame, so no one has to
 * announce a change.
 */
#include "game/rounds/CoinsDisplay.h"

#include <string>

#include "game/settings/StoredKeys.h"
#include "platform/storage/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void CoinsDisplay::update() {
    if (auto* text = gameObject().getComponent<Text>()) text->text = "Coins: " + std::to_string(settings().getInt(key::kCoins));
}

}  // namespace bk
