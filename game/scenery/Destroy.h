#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On something that may fall off the land (an arrow shot past its edge): removes its object
/// once it is at height -70 or below.
class Destroy final : public Behaviour {
    BK_COMPONENT(Destroy)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
