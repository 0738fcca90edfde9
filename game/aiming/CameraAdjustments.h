#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the main camera: keeps the camera on a circle round the aiming pivot (0, 44, 0), behind the
/// view so the held bow is in sight, widening as the player looks down; shakes it when the tower
/// is hit; locks the screen orientation 1.5 s after it starts.
class CameraAdjustments final : public Behaviour {
    BK_COMPONENT(CameraAdjustments)
public:
    Ref<GameObject> container;   ///< the aiming rig, whose world rotation gives the view direction (scene)

    /// Shakes the camera for 0.2 s (the tower's health calls this on every hit).
    void ScreenShake();

    void inspect(Inspector& in) override;

    /// True when two readings of the rig's Euler angles differ by about half a turn in both the
    /// heading and the roll: the reading flipped as the view passed straight down.
    static bool headingFlipped(Vector3 before, Vector3 now);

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
