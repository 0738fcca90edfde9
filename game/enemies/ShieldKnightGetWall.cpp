/*
 * Relays the wall section to the knight's Navigate, which has to receive it before its own start
 * picks a target.
 */
#include "game/enemies/ShieldKnightGetWall.h"

#include "game/enemies/Navigate.h"
#include "platform/scene/GameObject.h"

namespace bk {

void ShieldKnightGetWall::GetWall(Ref<GameObject> w) {
    wall = w;
    if (knight)
        if (auto* n = knight->getComponent<Navigate>()) n->GetWall(w);
}

void ShieldKnightGetWall::inspect(Inspector& in) {
    in.field("wall", wall);
    in.field("knight", knight);
}

}  // namespace bk
