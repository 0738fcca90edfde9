#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace bk {
namespace {
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
}  // namespace

float Vector3::angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) return 0;
    float c = std::clamp(dot(a, b) / d, -1.0f, 1.0f);
    return static_cast<float>(std::acos(c) * kRadToDeg);
}

float wrapDegrees(float deg) {
    double d = deg;
    // fmod returns an angle already within a turn unchanged; most angles read back are.
    if (!(d > -360.0 && d < 360.0)) d = std::fmod(d, 360.0);
    if (d < 0) d += 360.0;
    // Rounding can leave a hair below 360 (or exactly 360 after the cast); read that as 0.
    if (d >= 360.0 - 1e-4) d = 0;
    return static_cast<float>(d);
}

Quaternion Quaternion::angleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.normalized();
    float s, c;
    detail::halfSinCos(angleDeg, s, c);
    return {n.x * s, n.y * s, n.z * s, c};
}

namespace {
/// The rotation matrix entries the z-x-y decomposition reads (R = Ry · Rx · Rz), with the sine of
/// the pitch clamped.
struct EulerMatrix {
    double m00, m02, m10, m11, m20, m22, sx;
    /// Straight up or down, heading and roll share one axis.
    bool gimbal() const { return !(std::abs(sx) < 0.9999999); }
    double heading() const { return gimbal() ? std::atan2(-m20, m00) : std::atan2(m02, m22); }
};

EulerMatrix eulerMatrix(Quaternion q) {
    q = q.normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    EulerMatrix m;
    m.m00 = 1 - 2 * (qy * qy + qz * qz);
    m.m02 = 2 * (qx * qz + qw * qy);
    m.m10 = 2 * (qx * qy + qw * qz);
    m.m11 = 1 - 2 * (qx * qx + qz * qz);
    double m12 = 2 * (qy * qz - qw * qx);
    m.m20 = 2 * (qx * qz - qw * qy);
    m.m22 = 1 - 2 * (qx * qx + qy * qy);
    m.sx = std::clamp(-m12, -1.0, 1.0);
    return m;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    EulerMatrix m = eulerMatrix(*this);
    // Looking straight up or down puts all of the shared axis in the heading.
    double ex = std::asin(m.sx), ey = m.heading(), ez = m.gimbal() ? 0 : std::atan2(m.m10, m.m11);
    return {wrapDegrees(static_cast<float>(ex * kRadToDeg)), wrapDegrees(static_cast<float>(ey * kRadToDeg)),
            wrapDegrees(static_cast<float>(ez * kRadToDeg))};
}

float Quaternion::heading() const { return wrapDegrees(static_cast<float>(eulerMatrix(*this).heading() * kRadToDeg)); }

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-10f) return identity();
    Vector3 r = Vector3::cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // Forward parallel to up: any right axis perpendicular to forward will do; keep it stable.
        // Looking straight down keeps +z at the top of the view (heading 0), straight up keeps -z.
        Vector3 alt = std::abs(f.z) < 0.9f ? Vector3{0, 0, f.y < 0 ? 1.0f : -1.0f} : Vector3::right();
        r = Vector3::cross(alt, f);
    }
    r = r.normalized();
    Vector3 u = Vector3::cross(f, r);
    // Columns r, u, f of the rotation matrix.
    double m00 = r.x, m01 = u.x, m02 = f.x;
    double m10 = r.y, m11 = u.y, m12 = f.y;
    double m20 = r.z, m21 = u.z, m22 = f.z;
    double tr = m00 + m11 + m22;
    Quaternion q;
    if (tr > 0) {
        double s = std::sqrt(tr + 1.0) * 2;
        q = {float((m21 - m12) / s), float((m02 - m20) / s), float((m10 - m01) / s), float(0.25 * s)};
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        q = {float(0.25 * s), float((m01 + m10) / s), float((m02 + m20) / s), float((m21 - m12) / s)};
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        q = {float((m01 + m10) / s), float(0.25 * s), float((m12 + m21) / s), float((m02 - m20) / s)};
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        q = {float((m02 + m20) / s), float((m12 + m21) / s), float(0.25 * s), float((m10 - m01) / s)};
    }
    return q.normalized();
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    double d = dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995) return lerp(a, b, t);
    double th = std::acos(d);
    double sa = std::sin((1 - t) * th) / std::sin(th), sb = std::sin(t * th) / std::sin(th);
    return Quaternion{float(a.x * sa + b.x * sb), float(a.y * sa + b.y * sb), float(a.z * sa + b.z * sb),
                      float(a.w * sa + b.w * sb)}
        .normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    double d = std::min(std::abs(static_cast<double>(dot(a.normalized(), b.normalized()))), 1.0);
    return static_cast<float>(2.0 * std::acos(d) * kRadToDeg);
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float a = angle(from, to);
    if (a <= maxDegrees || a == 0) return to;
    return slerp(from, to, maxDegrees / a);
}

Quaternion Quaternion::fromToRotation(Vector3 a, Vector3 b) {
    Vector3 na = a.normalized(), nb = b.normalized();
    float d = Vector3::dot(na, nb);
    if (d > 0.999999f) return identity();
    if (d < -0.999999f) {
        Vector3 axis = Vector3::cross(Vector3::right(), na);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), na);
        return angleAxis(180, axis);
    }
    Vector3 c = Vector3::cross(na, nb);
    return Quaternion{c.x, c.y, c.z, 1 + d}.normalized();
}

}  // namespace bk
