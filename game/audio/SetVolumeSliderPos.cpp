#include "game/audio/SetVolumeSliderPos.h"

#include "game/settings/StoredKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

void SetVolumeSliderPos::lateUpdate() {
    // Without notifying: the stored value is already what the handler would store.
    if (auto* s = gameObject().getComponent<Slider>()) s->setValueWithoutNotify(settings().getFloat(key::kVolume));
}

void SetVolumeSliderPos::inspect(Inspector&) {}

}  // namespace bk
