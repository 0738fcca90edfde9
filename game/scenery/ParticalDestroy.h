#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On a short-lived effect: removes its object 2 s of frame time after its first update.
class ParticalDestroy final : public Behaviour {
    BK_COMPONENT(ParticalDestroy)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;

    float timer = 2;   ///< seconds left before the object is removed
};

}  // namespace bk
