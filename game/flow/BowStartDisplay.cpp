/*
 * Prepares the settings on a first run, then activates the model of the first bow stored as 2.
 */
#include "game/flow/BowStartDisplay.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"

namespace bk {

void BowStartDisplay::start() {
    Settings& s = settings();
    if (s.getInt("bowDefault") == 0) {
        s.setInt("bowDefault", 2);
        if (BowDefault) BowDefault->setActive(true);
        s.setFloat("volume", 0.33f);
    }
    const std::pair<const char*, Ref<GameObject>*> order[] = {
        {"bowDefault", &BowDefault}, {"bowBranch", &BowBranch}, {"bow1", &Bow1}, {"bow2", &Bow2}, {"bow3", &Bow3}};
    // The default bow is checked first and the search stops at one match; the other models are not
    // deactivated here.
    for (const auto& [key, model] : order) {
        if (s.getInt(key) != 2) continue;
        if (*model) (*model)->setActive(true);
        return;
    }
}

}  // namespace bk
