#pragma once
#include "platform/core/Vector3.h"

namespace bk {

/// A rotation. Euler angles are degrees, applied roll z first, then pitch x, then heading y
/// (q = qy · qx · qz); a positive x pitches the forward vector down, a positive y turns +z towards +x.
struct Quaternion {
    /// The vector part and the scalar part; unit length for a rotation.
    float x = 0, y = 0, z = 0, w = 1;

    /// No rotation.
    constexpr Quaternion() = default;
    /// A quaternion of its four components, as given (not normalised).
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    /// No rotation.
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    /// Rotation by angle degrees about axis (need not be unit length).
    static Quaternion angleAxis(float angleDeg, Vector3 axis);
    /// Rotation from Euler angles in degrees (z, then x, then y).
    static inline Quaternion euler(float xDeg, float yDeg, float zDeg);
    /// Rotation from Euler angles in degrees, as a vector (x, y, z).
    static Quaternion euler(Vector3 e) { return euler(e.x, e.y, e.z); }
    /// Rotation whose forward is along `forward` and whose up is as close to `up` as possible.
    /// A zero forward gives the identity; a forward parallel to up picks a stable right axis.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    /// Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    /// The opposite rotation (the conjugate: q must be unit length).
    static Quaternion inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    /// Four-component dot product (1 or -1 for the same rotation).
    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations, 0 to 180.
    static float angle(Quaternion a, Quaternion b);
    /// Rotates from `from` towards `to` by at most maxDegrees.
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// Rotation turning direction a onto direction b.
    static Quaternion fromToRotation(Vector3 a, Vector3 b);

    /// Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    /// The heading alone: eulerAngles().y, without working out the pitch and roll.
    float heading() const;
    /// Scaled to unit length; the identity when too short to scale.
    Quaternion normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        if (m < 1e-12f) return identity();
        return {x / m, y / m, z / m, w / m};
    }

    /// The rotation b, then this one.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    /// Rotates a vector.
    Vector3 operator*(Vector3 v) const {
        // v' = v + 2w (u × v) + 2 u × (u × v), u the vector part.
        Vector3 u{x, y, z};
        Vector3 t = Vector3::cross(u, v) * 2.0f;
        return v + t * w + Vector3::cross(u, t);
    }
    /// Component-wise equality (q and -q differ here).
    constexpr bool operator==(const Quaternion&) const = default;
};

/// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float deg);

namespace detail {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

/// Sine and cosine of half an angle in degrees, worked out as angleAxis does; a zero angle (most
/// of the angles of animations and upright enemies) costs nothing.
inline void halfSinCos(float deg, float& s, float& c) {
    double half = deg * kDegToRad * 0.5;
    if (half == 0) {
        s = static_cast<float>(half);   // keeps the sign of a negative zero, as sin does
        c = 1;
        return;
    }
    s = static_cast<float>(std::sin(half));
    c = static_cast<float>(std::cos(half));
}
}  // namespace detail

// Inline: animators and enemies make a few thousand a frame.
inline Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    // The three rotations about the unit axes, exactly as angleAxis builds them (a zero times the
    // sine keeps its sign), without normalising the axes.
    float sx, cx, sy, cy, sz, cz;
    detail::halfSinCos(xDeg, sx, cx);
    detail::halfSinCos(yDeg, sy, cy);
    detail::halfSinCos(zDeg, sz, cz);
    const Quaternion qy{0.0f * sy, sy, 0.0f * sy, cy}, qx{sx, 0.0f * sx, 0.0f * sx, cx}, qz{0.0f * sz, 0.0f * sz, sz, cz};
    return qy * qx * qz;
}

}  // namespace bk
