#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Shows the equipped bow's model on the start screen. On the very first run it makes the default
/// bow owned and equipped and sets the first music volume.
class BowStartDisplay final : public Behaviour {
    BK_COMPONENT(BowStartDisplay)
public:
    Ref<GameObject> BowDefault;   ///< model of the default bow (scene)
    Ref<GameObject> Bow1;         ///< model of the DarkWood bow (scene)
    Ref<GameObject> Bow2;         ///< model of the Crossbow (scene)
    Ref<GameObject> Bow3;         ///< model of the Banana bow (scene)
    Ref<GameObject> BowBranch;    ///< model of the Branch bow (scene)

    void inspect(Inspector& in) override;

private:
    void start() override;
};

}  // namespace bk
