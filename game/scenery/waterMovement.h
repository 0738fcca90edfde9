#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the river: scrolls its material's texture, so the water flows.
class waterMovement final : public Behaviour {
    BK_COMPONENT(waterMovement)
public:
    float ScrollX = 0.03f;   ///< texture units per second along the texture's first axis (scene)
    float ScrollY = 0.03f;   ///< texture units per second along its second axis (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
