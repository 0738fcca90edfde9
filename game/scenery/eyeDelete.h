#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On a piece of debris thrown up by an impact: removes its object once it has come down to
/// height 0 (the field's ground) or below.
class eyeDelete final : public Behaviour {
    BK_COMPONENT(eyeDelete)
public:
    void inspect(Inspector& in) override;

private:
    void start() override {}
    void update() override;
};

}  // namespace bk
