/*
 * Exposes the five model references to the inspector for the displays that derive from it.
 */
#include "game/flow/BowModels.h"

#include "platform/scene/GameObject.h"

namespace bk {

void BowModels::inspect(Inspector& in) {
    in.field("BowDefault", BowDefault);
    in.field("Bow1", Bow1);
    in.field("Bow2", Bow2);
    in.field("Bow3", Bow3);
    in.field("BowBranch", BowBranch);
}

}  // namespace bk
