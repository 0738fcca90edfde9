/*
 * Takes any child not yet destroyed as the flame, so an arrow whose children are all destroyed
 * counts as plain.
 */
#include "game/bow/ArrowKind.h"

#include "platform/scene/GameObject.h"

namespace bk {

bool isFireArrow(const GameObject& arrow) {
    for (const GameObject* child : arrow.children())
        if (!child->isDestroyed()) return true;
    return false;
}

}  // namespace bk
