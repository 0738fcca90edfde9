#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the aiming rig, beside its gyroscope rig (CamRot): while the player aims by dragging (the setting
/// AimByDrag, by default where no gyroscope answers) the finger that draws turns the view, a drag
/// to the right turning right and a drag up looking up, and the gyroscope rig is switched off, so
/// the phone's motion is ignored. While the aim is by motion it leaves the rig alone.
class DragAim final : public Behaviour {
    BK_COMPONENT(DragAim)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;
    /// Follows touch 0 (the finger that draws) and turns the aim by its movement since the last frame.
    void follow();

    bool dragging = false;   ///< the aim is by drag; heading and pitch hold it
    bool tracking = false;   ///< a finger is followed: `last` is where it was
    int finger = -1;         ///< the engine's id of the followed finger
    Vector2 last;            ///< its position in the last frame, pixels
    float heading = 0;       ///< degrees from world z towards x, 0 to 360
    float pitch = 0;         ///< degrees, positive looking down, within 80 up and 80 down
};

}  // namespace bk
