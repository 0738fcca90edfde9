#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the main camera: keeps the camera on a circle round the aiming pivot (0, 44, 0), widening as
/// the player looks down: behind the pivot while looking level or up, in front of it, over the
/// parapet's edge, once looking 10 degrees or more down, so the ground at the tower's foot is in
/// sight (the held bow has a camera of its own and stays in view either way); shakes the camera
/// when the tower is hit (unless the player has chosen to reduce motion); locks the screen
/// orientation 1.5 s after it starts.
class CameraAdjustments final : public Behaviour {
    BK_COMPONENT(CameraAdjustments)
public:
    Ref<GameObject> container;   ///< the aiming rig, whose world rotation gives the view direction (scene)

    /// Shakes the camera for 0.2 s (the tower's health calls this on every hit); with the setting
    /// ReduceMotion on, the shake runs its time without moving the camera.
    void ScreenShake();

    void inspect(Inspector& in) override;

    /// True when two readings of the rig's Euler angles differ by about half a turn in both the
    /// heading and the roll: the reading flipped as the view passed straight down.
    static bool headingFlipped(Vector3 before, Vector3 now);

    /// Which side of the pivot the camera stands on for a pitch read back from the rig (degrees,
    /// positive down, 0 to 360): −1 behind it (level or looking up), 1 in front of it (10 or more
    /// down), passing through the pivot in between so the camera never leaps.
    static float sideOfPivot(float pitch);

private:
    void start() override;
    void update() override;

    float previousPosX = 0, previousPosZ = 0;   ///< camera x and z at the start of this update
    float startTimer = 1.5f;                    ///< seconds until the screen orientation is locked
    float shakeTimer = 0;                       ///< remaining shake time; the shake radius is twice this
    Vector3 originalPos{};                      ///< the camera's unshaken position of the last update
    Vector3 previousAngles{};                   ///< the rig's Euler angles read in the last update
    bool placed = false;                        ///< an update has placed the camera (previousAngles holds)
    bool mirrored = false;                      ///< on the far side of the pivot since the heading read back flipped
};

}  // namespace bk
