/*
 * Converts a finger's pixel movement, or a rotation's Euler angles, into an aim whose heading is
 * wrapped and whose pitch is clamped.
 */
#include "game/aiming/DragRules.h"

#include <algorithm>

#include "platform/core/Quaternion.h"

namespace bk {

AimAngles dragAim(AimAngles from, Vector2 move, float shortSide, float sensitivity) {
    const float perPixel = sensitivity / std::max(shortSide, 1.0f);
    return {wrapDegrees(from.heading + move.x * perPixel),
            std::clamp(from.pitch + move.y * perPixel, -kDragPitchLimit, kDragPitchLimit)};
}

AimAngles aimOf(Vector3 e) {
    // 350 becomes -10, ten degrees up; unconverted, the clamp would turn it into 80 down.
    const float pitch = e.x < 180 ? e.x : e.x - 360;
    return {wrapDegrees(e.y), std::clamp(pitch, -kDragPitchLimit, kDragPitchLimit)};
}

}  // namespace bk
