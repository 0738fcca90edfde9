#pragma once
#include "game/castle/UpgradeRules.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On a purchase button of the end-of-round screen: the button looks disabled (not interactable)
/// while the money does not cover its purchase. Pressing it then does nothing, as the purchase
/// itself would.
class PurchaseButton final : public Behaviour {
    BK_COMPONENT(PurchaseButton)
public:
    Ref<GameObject> cam;                   ///< the main camera object, carrying Upgrades (scene)
    Purchase purchase = Purchase::Strength;  ///< what the button buys (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
