/*
 * Copies the followed object's activity in the hierarchy to a list of others; an unset reference
 * counts as inactive and hides them.
 */
#include "game/flow/ShowWith.h"

#include "platform/scene/GameObject.h"

namespace bk {

void ShowWith::lateUpdate() {
    const bool on = follow && follow->activeInHierarchy();
    // Comparing activeSelf() first limits setActive() to real changes.
    for (const Ref<GameObject>& g : objects)
        if (g && g->activeSelf() != on) g->setActive(on);
}

void ShowWith::inspect(Inspector& in) {
    in.field("follow", follow);
    in.computed("objects", [this] { return static_cast<int>(objects.size()); });
}

}  // namespace bk
