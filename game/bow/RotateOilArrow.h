#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the oil arrow: turns it along its path and rolls it about its own axis while it flies
/// (it never sticks; its spill takes over when it reaches the ground).
class RotateOilArrow final : public Behaviour {
    BK_COMPONENT(RotateOilArrow)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;

    float objRotate = 0;     ///< spin rate about the forward axis, degrees per second; drawn once
    float objRotation = 0;   ///< current roll about the forward axis, degrees
};

}  // namespace bk
