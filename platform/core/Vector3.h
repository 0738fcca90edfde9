#pragma once
#include <cmath>

namespace bk {

/// A point or direction in world units. Left-handed: x right, y up, z forward.
struct Vector3 {
    /// Components along x (right), y (up) and z (forward).
    float x = 0, y = 0, z = 0;

    /// The zero vector.
    constexpr Vector3() = default;
    /// A vector of its three components.
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    /// (0, 0, 0).
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    /// (1, 1, 1).
    static constexpr Vector3 one() { return {1, 1, 1}; }
    /// (0, 1, 0).
    static constexpr Vector3 up() { return {0, 1, 0}; }
    /// (0, -1, 0).
    static constexpr Vector3 down() { return {0, -1, 0}; }
    /// (1, 0, 0).
    static constexpr Vector3 right() { return {1, 0, 0}; }
    /// (-1, 0, 0).
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    /// (0, 0, 1).
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    /// (0, 0, -1).
    static constexpr Vector3 back() { return {0, 0, -1}; }

    /// Component-wise sums, differences, negation and scaling.
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // A zero s is not caught here, so callers test it first where it can occur.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Compares field by field as floats: -0 equals +0 and a NaN differs from itself, unlike
    // sameBits().
    constexpr bool operator==(const Vector3&) const = default;

    /// Length.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length (no square root).
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction; the zero vector for (near) zero length.
    Vector3 normalized() const {
        float m = magnitude();
        // Below this length the direction is mostly rounding noise. A NaN length also fails the
        // test and gives zero.
        return m > 1e-5f ? *this / m : zero();
    }

    /// Dot product.
    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product (left-handed: cross(right, up) is forward).
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Component-wise product (scales).
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Distance between two points.
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    /// Linear interpolation, t clamped to [0, 1].
    static Vector3 lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    /// Moves current towards target by at most maxDelta, never overshooting.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // The zero test still counts when maxDelta is negative, where it prevents 0 / 0. Otherwise
        // a step of 3 from the origin towards (10,0,0) gives (3,0,0), and a step of 12 lands
        // exactly on the target.
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
    /// Angle between two directions in degrees, 0 to 180.
    static float angle(Vector3 a, Vector3 b);
};

/// Scaling with the number first.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// A 2D point, used for screen coordinates.
struct Vector2 {
    /// Components: x right, y down on the screen, up on a canvas.
    float x = 0, y = 0;
    /// The zero vector.
    constexpr Vector2() = default;
    /// A vector of its two components.
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    /// Component-wise sums, differences and scaling.
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
};

}  // namespace bk
