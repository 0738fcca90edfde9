#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;
class Shoot;

/// On the held bows: pulls the drawn strings and the nocked arrow back with the draw, from a
/// slight bend with the arrow nocked to the full pull at a one-second draw, and lets them go
/// forward again as the charge falls back after a release.
class StringPull final : public Behaviour {
    BK_COMPONENT(StringPull)
public:
    Ref<Shoot> shoot;                       ///< the bow controller whose draw is shown (scene)
    /// The drawn strings: each object's z scale is the pull (its mesh reaches back to z = −1
    /// from the tips at z = 0) (scene).
    std::vector<Ref<GameObject>> strings;
    Ref<GameObject> nocked;                 ///< the nocked arrow, moved back with the string (scene)
    float restPull = 0.12f;                 ///< pull behind the tips with the bow ready and not drawn, bow units
    float fullPull = 0.62f;                 ///< the same at a full draw
    /// How far the nocked arrow sits along its own axis from its parent's origin at the rest pull (scene).
    float nockedZ = 0;
    float bowScale = 1;                     ///< the held bows' scale: local units per bow unit (scene)

    /// The pull for a draw time in seconds: rest at 0, full at 1 s and beyond.
    float pullFor(float drawTime) const;

    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
};

}  // namespace bk
