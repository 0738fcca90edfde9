#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// The prize wheel as its screen shows it. The wheel and its pointer (drawn by their own camera)
/// are fitted into a UI element's rect, shrunk where the rect is smaller than the wheel's own
/// size (a phone held on its side); the prize labels ("+1" ... "+50", and the continue sector's
/// heart) are UI elements kept on the
/// middle of their sectors as the wheel turns but always upright, and sized with the wheel, so
/// they read as crisp as every other text whichever way the wheel stands.
class WheelView final : public Behaviour {
    BK_COMPONENT(WheelView)
public:
    Ref<GameObject> wheel;                ///< the wheel, a child of `stage`; its z rotation turns the sectors (scene)
    Ref<GameObject> pointer;              ///< the pointer over the wheel's top, a child of `stage` (scene)
    Ref<GameObject> stage;                ///< the camera that draws the wheel (scene)
    Ref<GameObject> area;                 ///< the UI element the wheel and its pointer fit in (scene)
    std::vector<Ref<GameObject>> labels;  ///< label i (a UI text, or an image) rides sector i, angles 45 i to 45 i + 45 (scene)
    float radius = 1;                     ///< the wheel's radius at scale 1, world units (scene)
    float rim = 1.05f;                    ///< the rim's outer edge, a fraction of the radius (scene)
    float pointerAt = 1.1f;               ///< the pointer's place above the wheel's centre at scale 1, world units (scene)
    float pointerTop = 0.4f;              ///< how far the pointer reaches above the rim's top at scale 1, world units (scene)
    float distance = 10;                  ///< the wheel's distance before its camera, world units (scene)
    float along = 0.68f;                  ///< where a label sits from the centre, a fraction of the radius
    float size = 0.22f;                   ///< a label's font size, a fraction of the wheel's radius on screen

    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
    /// Scales and moves the wheel and its pointer into `area`, at most at their own size.
    void fit(float unitsPerWorld, float halfW, float halfH);
};

}  // namespace bk
