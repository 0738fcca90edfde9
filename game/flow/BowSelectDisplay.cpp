/*
 * Picks the visible bow model from the stored settings: a value of 2 marks the equipped bow, and
 * if no key holds 2 the models stay as they are.
 */
#include "game/flow/BowSelectDisplay.h"

#include "game/settings/StoredKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"

namespace bk {

void BowSelectDisplay::showOnly(const Ref<GameObject>& shown) {
    // Compares addresses, so shown has to be one of this object's own fields, not a copy.
    for (Ref<GameObject>* m : models())
        if (*m) (*m)->setActive(m == &shown);
}

void BowSelectDisplay::update() {
    const Settings& s = settings();
    // Each step that applies wins over the ones before it.
    if (s.getInt(key::kBowDefault) == 2) showOnly(BowDefault);
    if (s.getInt(key::kBowBranch) == 2) showOnly(BowBranch);
    if (s.getInt(key::kBow1) == 2) showOnly(Bow1);
    else if (s.getInt(key::kBow2) == 2) showOnly(Bow2);
    else if (s.getInt(key::kBow3) == 2) showOnly(Bow3);
}

}  // namespace bk
