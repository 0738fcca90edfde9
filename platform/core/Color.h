#pragma once

namespace bk {

/// A linear RGBA colour, each channel 0 to 1.
struct Color {
    /// Red, green, blue and alpha, 0 to 1.
    float r = 0, g = 0, b = 0, a = 1;

    /// Opaque black.
    constexpr Color() = default;
    /// A colour of its channels, opaque unless told.
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    /// Opaque white.
    static constexpr Color white() { return {1, 1, 1, 1}; }
    /// Opaque black.
    static constexpr Color black() { return {0, 0, 0, 1}; }
    /// Opaque red (a hit health bar).
    static constexpr Color red() { return {1, 0, 0, 1}; }
    /// Opaque green (a health bar at rest).
    static constexpr Color green() { return {0, 1, 0, 1}; }
    /// Transparent black.
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
    /// Every channel scaled.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    /// Channel-wise sum.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    /// Linear interpolation, t clamped to [0, 1].
    static constexpr Color lerp(Color x, Color y, float t) {
        // Clamping keeps the result between the two colours: t = 1.5 gives y, and 0.25 from black
        // to white gives 0.25 grey.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// A colour from 0..255 channels.
    static constexpr Color rgb8(int r, int g, int b, int a = 255) {
        // For example, 51 becomes 51 / 255 = 0.2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

}  // namespace bk
