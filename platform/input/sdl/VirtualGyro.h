#pragma once
#include "platform/core/Quaternion.h"

namespace bk {

struct Gyroscope;

/// The gyroscope every desktop has from the game's point of view: a phone held upright in
/// portrait, turned round by the mouse's x movement (and the left/right keys) and tilted by its
/// y movement (and up/down). Its attitude is AngleAxis(heading, reference z) × AngleAxis(a, device x):
/// a = 90° is level, above 90° looks up, 0 straight down; the heading turns about the reference
/// vertical. The rotation rate is the same motion in device axes, so integrating it reproduces
/// the attitude's change.
class VirtualGyroscope {
public:
    static constexpr float kMinTilt = 10, kMaxTilt = 170;   ///< degrees; the view never flips over
    static constexpr float kKeyRate = 90;                   ///< degrees per second for the arrow keys
    static constexpr float kDefaultSensitivity = 0.15f;     ///< degrees per mouse point

    /// Turns the view right by `rightDeg` and up by `upDeg` over `seconds` of real time
    /// (0 seconds: the turn still happens, the rate reads zero).
    void turn(float rightDeg, float upDeg, float seconds);
    /// Writes attitude and rate into the engine's gyroscope (marks it present).
    void applyTo(Gyroscope& g) const;

    /// How far the view looks up, degrees (negative down).
    float tilt() const { return tilt_; }
    /// Where the view looks round the vertical, degrees.
    float heading() const { return heading_; }
    /// The attitude a phone would report for that tilt and heading.
    Quaternion attitude() const;
    /// Radians per second about device x, y, z during the last turn.
    Vector3 rate() const { return rate_; }

private:
    float tilt_ = 90;      ///< the angle a, degrees
    float heading_ = 0;    ///< degrees about the reference vertical (turning right lowers it)
    Vector3 rate_{};
};

}  // namespace bk
