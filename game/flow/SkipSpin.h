#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// Sits on the wheel's skip button and does nothing: the wheel's own SkipSpin() is the handler.
class SkipSpin final : public Behaviour {
    BK_COMPONENT(SkipSpin)
};

}  // namespace bk
