#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

/// On the oil arrow: once it reaches ground level it splashes and leaves an oil spill, once; the
/// arrow falls on and goes 2 seconds later.
class oilSplat final : public Behaviour {
    BK_COMPONENT(oilSplat)
public:
    Template oil;           ///< the oil spill (scene)
    Template splatEffect;   ///< the splash, made once where the arrow reached the ground (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;

    bool splat = false;   ///< the arrow has spilled
    float timer = 2;      ///< seconds the arrow stays after spilling
};

}  // namespace bk
