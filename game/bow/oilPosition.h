#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On an oil spill: drops it to the ground (height 0) in its first update, then disables itself.
/// `Destroy` removes the spill when it burns.
class oilPosition final : public Behaviour {
    BK_COMPONENT(oilPosition)
public:
    /// Removes the spill when the object three first-children down (fire, flames, glow) is active
    /// in the scene, which the spill template makes true exactly while it burns. The end of a
    /// round calls this for every spill.
    void Destroy();

    void inspect(Inspector& in) override;

private:
    void update() override;

    bool warned = false;   ///< a spill without its fire has said so
};

}  // namespace bk
