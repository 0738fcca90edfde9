/*
 * Reads the stored high score anew each frame, so a record saved by RoundOver appears without a
 * call between them.
 */
#include "game/rounds/HighScore.h"

#include <string>

#include "game/settings/StoredKeys.h"
#include "platform/storage/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void HighScore::update() {
    if (auto* text = gameObject().getComponent<Text>())
        text->text = "High Score: Round " + std::to_string(settings().getInt(key::kHighScore));
}

}  // namespace bk
