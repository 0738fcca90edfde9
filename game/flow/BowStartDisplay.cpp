/*
 * Lights up the equipped bow's model once at start, after filling in first-run settings when the
 * default bow's key reads 0.
 */
#include "game/flow/BowStartDisplay.h"

#include "game/settings/StoredKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"

namespace bk {

void BowStartDisplay::start() {
    Settings& s = settings();
    if (s.getInt(key::kBowDefault) == 0) {
        s.setInt(key::kBowDefault, 2);
        if (BowDefault) BowDefault->setActive(true);
        s.setFloat(key::kVolume, 0.33f);
    }
    const std::pair<const char*, Ref<GameObject>*> order[] = {
        {key::kBowDefault, &BowDefault}, {key::kBowBranch, &BowBranch}, {key::kBow1, &Bow1}, {key::kBow2, &Bow2}, {key::kBow3, &Bow3}};
    for (const auto& [key, model] : order) {
        // The first key holding 2 wins and ends the search; the other models are not switched off
        // here.
        if (s.getInt(key) != 2) continue;
        if (*model) (*model)->setActive(true);
        return;
    }
}

}  // namespace bk
