/*
 * Polls the stored bow states each frame, where 2 marks the equipped bow, and switches the models
 * to match.
 */
#include "game/flow/BowSelectDisplay.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"

namespace bk {

// Compares addresses, so the caller must pass the member itself; a copy would match none and hide
// all models.
void BowSelectDisplay::showOnly(const Ref<GameObject>& shown) {
    for (Ref<GameObject>* m : models())
        if (*m) (*m)->setActive(m == &shown);
}

void BowSelectDisplay::update() {
    const Settings& s = settings();
    // Each step that applies wins over the ones before it.
    if (s.getInt("bowDefault") == 2) showOnly(BowDefault);
    if (s.getInt("bowBranch") == 2) showOnly(BowBranch);
    if (s.getInt("bow1") == 2) showOnly(Bow1);
    else if (s.getInt("bow2") == 2) showOnly(Bow2);
    else if (s.getInt("bow3") == 2) showOnly(Bow3);
}

}  // namespace bk
