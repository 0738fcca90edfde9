#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// Makes a selection marker bob up and down (1/3 unit a second) and sway along z (1/4 unit a
/// second) between -0.15 and 0.15 of its local position.
class SellectionMovement final : public Behaviour {
    BK_COMPONENT(SellectionMovement)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;

    bool up = false;      ///< the vertical motion goes up
    bool right = false;   ///< the sideways motion goes towards +z
};

}  // namespace bk
