#pragma once
#include "game/flow/BowModels.h"

namespace bk {

/// Shows the equipped bow's model on the start screen. On the very first run it makes the default
/// bow owned and equipped and sets the first music volume.
class BowStartDisplay final : public BowModels {
    BK_COMPONENT(BowStartDisplay)
private:
    void start() override;
};

}  // namespace bk
