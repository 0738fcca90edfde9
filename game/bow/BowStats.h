#pragma once

namespace bk {

/// What the bow controller reads of the bow's upgrade levels, from the component beside it on the
/// main camera that keeps them (Upgrades). The bow's side of the upgrades: the upgrades reach the
/// bow (its special-arrow stock) and the bow only asks this.
class BowStats {
public:
    /// Impulse of an uncharged arrow.
    virtual float getStrength() = 0;
    /// Reload time in seconds after a release.
    virtual float getFireRate() = 0;

protected:
    ~BowStats() = default;
};

}  // namespace bk
