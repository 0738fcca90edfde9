#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// The prize wheel's labels ("+1" ... "+50"): UI texts over the wheel, each kept on the middle of
/// its sector as the wheel turns but always upright, and sized with the wheel on screen, so they
/// read as crisp as every other text whichever way the wheel stands.
class WheelLabels final : public Behaviour {
    BK_COMPONENT(WheelLabels)
public:
    Ref<GameObject> wheel;                ///< the wheel; its world rotation turns the sectors (scene)
    Ref<GameObject> stage;                ///< the camera that draws the wheel (scene)
    std::vector<Ref<GameObject>> labels;  ///< label i (a UI text) rides sector i, angles 45 i to 45 i + 45 (scene)
    float radius = 1;                     ///< the wheel's radius, world units (scene)
    float along = 0.68f;                  ///< where a label sits from the centre, a fraction of the radius
    float size = 0.22f;                   ///< a label's font size, a fraction of the wheel's radius on screen

    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
};

}  // namespace bk
