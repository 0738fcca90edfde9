#pragma once
#include "platform/core/Vector3.h"

namespace bk {

/// Where the view looks: heading in degrees from world z towards world x (0 to 360) and pitch in
/// degrees, positive looking down.
struct AimAngles {
    float heading = 0, pitch = 0;
};

/// The steepest a dragged view looks up or down, degrees: as far as the desktop's virtual
/// gyroscope tilts, so the view never passes straight down and turns over.
constexpr float kDragPitchLimit = 80;

/// The aim after the finger moved by `move` pixels (x right, y down) on a screen whose shorter side
/// is `shortSide` pixels, at `sensitivity` degrees per shorter side: a drag to the right turns
/// right, a drag up looks up; the pitch stays within kDragPitchLimit up and down.
AimAngles dragAim(AimAngles from, Vector2 move, float shortSide, float sensitivity);

/// The aim of a rotation read back as Euler angles (0 to 360): its heading, and its pitch taken
/// between −180 and 180 and brought within the drag's limits.
AimAngles aimOf(Vector3 eulerAngles);

}  // namespace bk
