#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;

/// The shield knight's shield: follows the knight's hand, catches arrows with hit points of its
/// own, catches fire from fire arrows and burning oil and burns away.
class shield final : public Behaviour {
    BK_COMPONENT(shield)
public:
    Ref<GameObject> hand;   ///< the knight's hand; the shield copies its world pose (set in the template)
    Template Fire;          ///< the flame put on a burning shield (set in the template)

    /// Sets the shield alight unless it burns already.
    void SetFire();

    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
    void onCollisionEnter(const Collision& c) override;
    void onTriggerEnter(Collider& other) override;
    void addFlame();

    float health = 200;   ///< the shield's hit points
    bool fire = false;    ///< burning: 25 hit points a second
};

}  // namespace bk
