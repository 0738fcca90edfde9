#pragma once

namespace bk {

/// The prize of the wheel's sector under the pointer at an angle in [0, 360): 1, 10, 25 or 50
/// coins, or 0 for the continue sector. The bounds are strict: exactly 0, 45, ... 315 and
/// anything from 315 up to 360 continue the game.
int wheelPrize(float angle);
/// The wheel turned from `from` to `to` (degrees in [0, 360)) across a sector boundary:
/// past one of 45, 90, ... 315, or from above 315 round past 0 into the first sector.
bool crossedBoundary(float from, float to);

}  // namespace bk
