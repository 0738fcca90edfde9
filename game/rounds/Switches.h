#pragma once
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

/// Makes a button, which may be unset, pressable or not.
inline void setInteractable(const Ref<GameObject>& g, bool interactable) {
    if (g)
        if (auto* b = g->getComponent<Button>()) b->interactable = interactable;
}

}  // namespace bk
