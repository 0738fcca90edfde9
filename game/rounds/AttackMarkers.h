#pragma once
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Where a marker for a point goes on the screen: in view, or at the edge on the side of it.
struct MarkerPlace {
    bool inView = false;
    float x = 0, y = 0;   ///< on the edge, −1 (left, bottom) to 1 (right, top) of the screen's half sizes
};

/// Places a marker for a point given in the camera's own axes (x right, y up, z along the view) with
/// a vertical field of view of tan(half angle) = tanY and a width / height of `aspect`. A point
/// behind the camera is shown on the side it lies towards, straight behind at the bottom.
MarkerPlace markerPlace(Vector3 local, float tanY, float aspect);

/// A rectangle in canvas units from the middle of the screen, y up.
struct MarkerRect {
    float x = 0, y = 0, w = 0, h = 0;
};

/// Where a marker of half size `half` placed at `at` on the edge band of half sizes `band` (canvas
/// units from the middle, y up) goes so that it covers none of `avoid` (the controls in the
/// screen's corners): along the edge it sits on, towards the middle of that edge, past each one
/// it would cover.
Vector2 clearOfControls(Vector2 at, float half, Vector2 band, const std::vector<MarkerRect>& avoid);

/// The rects of these UI elements while shown, in canvas units from the middle of `within`'s rect
/// on a w × h screen.
std::vector<MarkerRect> shownRects(const std::vector<Ref<GameObject>>& elements, const GameObject& within, float w, float h);

/// On the play screen: when a wall section or the tower is hit out of view, a marker at the
/// screen's edge on the side of the attack pulses for a moment after each hit.
class AttackMarkers final : public Behaviour {
    BK_COMPONENT(AttackMarkers)
public:
    /// A watched wall section (with `WallHealth`) or the tower (with `CastleHealth`) and its marker,
    /// a UI image under this object's canvas (scene).
    struct Watch {
        Ref<GameObject> target;
        Ref<GameObject> marker;
    };
    std::vector<Watch> watches;   ///< (scene)
    float showTime = 2;           ///< seconds a marker stays after the last hit
    float edgeMargin = 170;       ///< canvas units between a marker's centre and the screen's edge (clear of the bottom line of text)
    std::vector<Ref<GameObject>> keepClearOf;   ///< controls the markers never cover: the special arrows' buttons (scene)

    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;
    /// The health of a watched object, or a negative value when it has none.
    static float healthOf(const GameObject& g);
    /// Where the attack on a watched object comes from: a wall section's own place; for the tower
    /// the nearest live enemy (the tower stands in the middle of the view's circle).
    Vector3 attackFrom(const GameObject& g);

    std::vector<float> lastHealth;   ///< health seen in the last update, per watch
    std::vector<float> shown;        ///< seconds left of each marker
    float pulse = 0;                 ///< clock of the markers' pulsing
};

}  // namespace bk
