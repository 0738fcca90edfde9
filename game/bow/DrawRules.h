#pragma once

namespace bk {

/// Draw time (touchTimer, seconds) from which a release counts as charged.
inline constexpr float kChargedDraw = 0.2f;

/// Charge an arrow carries after a charged release with this draw time: 1 + 0.5 × draw (1.1 to 1.5).
float chargeForDraw(float drawTime);
/// Size of the release impulse for strength S: S for a tap (draw below 0.2 s), S + S × draw for a
/// charged one, the draw capped at 1 s (so at most 2 × S).
float impulseForDraw(float strength, float drawTime);
/// The camera's field of view in degrees while drawing: 80 until the draw passes 0.2 s, then
/// 80 − 20 × draw² (79.2 just after 0.2 s, 60 at a full draw of 1 s).
float fieldOfViewForDraw(float drawTime);
/// How far the draw shows as drawn on the crosshair, 0 to 1: 0 up to the tap threshold (0.2 s),
/// rising evenly to 1 at the full draw (1 s) and staying there.
float drawPower(float drawTime);

}  // namespace bk
