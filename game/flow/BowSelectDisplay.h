#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Shows the equipped bow's model, read from the stored ownership every frame (the store's bow
/// display, and the bows held in play).
class BowSelectDisplay final : public Behaviour {
    BK_COMPONENT(BowSelectDisplay)
public:
    Ref<GameObject> BowDefault;   ///< model of the default bow (scene)
    Ref<GameObject> Bow1;         ///< model of the DarkWood bow (scene)
    Ref<GameObject> Bow2;         ///< model of the Crossbow (scene)
    Ref<GameObject> Bow3;         ///< model of the Banana bow (scene)
    Ref<GameObject> BowBranch;    ///< model of the Branch bow (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
    /// Activates `shown` and deactivates the other four models.
    void showOnly(const Ref<GameObject>& shown);
};

}  // namespace bk
