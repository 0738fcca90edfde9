#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the main camera: the bow's two upgrade levels and what they give the bow controller.
/// (Money and the purchases that raise the levels live here as well.)
class Upgrades final : public Behaviour {
    BK_COMPONENT(Upgrades)
public:
    /// Impulse of an uncharged arrow: 8 × Strength + 60 (68 at level 1).
    float getStrength();
    /// Reload time in seconds after a release: 3 / (FireRate + 3) (0.75 at level 1).
    float getFireRate();
    /// The strength level, for the price labels.
    int getStrengthStat();
    /// The fire-rate level, for the price labels.
    int getFireRateStat();

    void inspect(Inspector& in) override;

private:
    int Strength = 1;   ///< bow strength level, no upper limit
    int FireRate = 1;   ///< bow fire-rate level, no upper limit
};

}  // namespace bk
