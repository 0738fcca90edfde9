#pragma once
#include <array>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// The five bow models of which a display shows one; what the start screen's, the store's and the
/// held bow's displays have in common.
class BowModels : public Behaviour {
public:
    Ref<GameObject> BowDefault;   ///< model of the default bow (scene)
    Ref<GameObject> Bow1;         ///< model of the DarkWood bow (scene)
    Ref<GameObject> Bow2;         ///< model of the Crossbow (scene)
    Ref<GameObject> Bow3;         ///< model of the Banana bow (scene)
    Ref<GameObject> BowBranch;    ///< model of the Branch bow (scene)

    /// The five fields in the store's order: default, DarkWood, Crossbow, Banana, Branch.
    std::array<Ref<GameObject>*, 5> models() { return {&BowDefault, &Bow1, &Bow2, &Bow3, &BowBranch}; }

    void inspect(Inspector& in) override;
};

}  // namespace bk
