#include "game/settings/Quality.h"

#include "game/settings/QualityRules.h"
#include "game/settings/StoredKeys.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

void Quality::QualityUp() {
    // Level 4 still passes and becomes 5, the top; at 5 nothing changes and no flag is raised, so
    // nothing is stored or applied again.
    if (currentQuality <= 4) {
        currentQuality += 1;
        change = true;
    }
}

void Quality::QualityDown() {
    if (currentQuality > 0) {
        currentQuality -= 1;
        change = true;
    }
}

void Quality::onEnable() {
    // Opening the panel changes nothing: it shows the level in effect (the stored choice the game
    // started with, or what the watchdog lowered it to). Only a press of the player's applies
    // and stores a level.
    currentQuality = quality().level();
    showLevel(currentQuality);
}

void Quality::lateUpdate() {
    showLimits();
    if (!change) return;
    change = false;
    const int level = qualityLevelOf(currentQuality);
    settings().setInt(key::kQuality, level);
    apply(level);
}

void Quality::showLimits() {
    auto setInteractable = [](const Ref<GameObject>& g, bool on) {
        if (Button* b = g ? g->getComponent<Button>() : nullptr) b->interactable = on;
    };
    setInteractable(downButton, currentQuality > 0);
    setInteractable(upButton, currentQuality < 5);
}

void Quality::showLevel(int level) {
    if (CurrentQualityText)
        if (auto* t = CurrentQualityText->getComponent<Text>()) t->text = qualityName(level);
}

void Quality::apply(int level) {
    showLevel(level);
    quality().setLevel(level, true);
}

void Quality::inspect(Inspector& in) {
    in.field("CurrentQualityText", CurrentQualityText);
    in.field("downButton", downButton);
    in.field("upButton", upButton);
    in.field("currentQuality", currentQuality);
    in.field("change", change);
    in.op("QualityUp", &Quality::QualityUp, this);
    in.op("QualityDown", &Quality::QualityDown, this);
}

}  // namespace bk
