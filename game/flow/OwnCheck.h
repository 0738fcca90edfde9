#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On a bow's entry in the store (named after the bow: "bowDefault", "Bow1", "Bow2", "Bow3",
/// "BowBranch"): colours the entry's image and writes its label every frame, by ownership and, for a
/// bow not owned, by whether the player's coins buy it.
class OwnCheck final : public Behaviour {
    BK_COMPONENT(OwnCheck)
public:
    Ref<GameObject> childText;   ///< the entry's label (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
