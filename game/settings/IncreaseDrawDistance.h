#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the terrain: draws its grass and small props up to 1000 units away, every frame.
class IncreaseDrawDistance final : public Behaviour {
    BK_COMPONENT(IncreaseDrawDistance)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
