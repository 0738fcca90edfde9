#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Ui.h"

namespace bk {

class Camera;
class GameObject;

/// Where a box in a held object's axes shows on the screen, in pixels (origin top left, y down):
/// the object faces along the view at `depth` in front of the camera, shifted by `offset` (x right,
/// y up), for a vertical field of view with tan(half angle) = tanY on a w × h screen.
Rect heldBoxOnScreen(Vector3 boxMin, Vector3 boxMax, Vector3 offset, float depth, float tanY, float w, float h);

/// Between the held bows' object and the bows: moves them on the screen so that the bow stays in
/// view but clear of the crosshair and what is aimed at round it. Low on the right when looking
/// level, lower and further aside as the view pitches down (at the tower's foot the riders are
/// shot just beside the crosshair); and wherever the screen's shape or the zoom would bring it
/// over the crosshair's neighbourhood, further aside, or lower where the screen has no room.
class HeldBowPlace final : public Behaviour {
    BK_COMPONENT(HeldBowPlace)
public:
    Ref<Camera> bowCamera;        ///< the camera that draws the held bows (scene)
    Ref<GameObject> crosshair;    ///< the crosshair, a UI element under a canvas (scene)
    /// Where the grip shows looking level or up, in the screen's half sizes from the centre.
    Vector2 levelPlace{0.5f, -0.3f};
    /// The same looking 70° down or more; between the two it moves evenly with the pitch.
    Vector2 downPlace{0.6f, -0.52f};
    float clearance = 1;          ///< crosshair sizes kept free on every side of it

    /// The region round the crosshair the bow stays out of, in pixels (origin top left), on a w × h screen.
    Rect neighbourhood(float w, float h) const;

    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
    /// The box of the shown meshes below this object, in its own axes from its own origin; false
    /// when nothing is shown.
    bool shownBox(Vector3& min, Vector3& max) const;
};

}  // namespace bk
