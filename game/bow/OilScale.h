#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On an oil spill: turns it to a random heading, then spins it at a random rate while it spreads
/// by 800 a second to its full scale of 300, where it stops and disables itself.
class OilScale final : public Behaviour {
    BK_COMPONENT(OilScale)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;

    bool random = false;   ///< the start heading and the spin rate have been drawn
    float rotate = 0;      ///< spin rate while spreading, degrees per second
};

}  // namespace bk
