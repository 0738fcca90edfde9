#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the held bows: keeps them 2 units in front of the aiming pivot (0, 44, 0) along the view,
/// following the aim's heading at once and its pitch with a short lag, never rolling.
class BowArrowNoRotate final : public Behaviour {
    BK_COMPONENT(BowArrowNoRotate)
public:
    void inspect(Inspector&) override {}

private:
    void lateUpdate() override;
};

}  // namespace bk
