#pragma once
#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/scene/Transform.h"

namespace bk {

/// A 4x4 matrix, column-major as GL reads it (m[column * 4 + row]).
struct Mat4 {
    /// The elements, column by column; the identity at first.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// The element at a row and column.
    float& at(int row, int col) { return m[col * 4 + row]; }
    /// The element at a row and column, to read.
    float at(int row, int col) const { return m[col * 4 + row]; }

    /// This matrix times `b`: `b` applies first.
    Mat4 operator*(const Mat4& b) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(row, k) * b.at(k, c);
                r.at(row, c) = s;
            }
        return r;
    }
    /// A point moved by the matrix (no projection divide).
    Vector3 transformPoint(Vector3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }

    /// Translation, rotation and scale (scale applied first).
    static Mat4 trs(Vector3 t, Quaternion q, Vector3 s) {
        Vector3 x = q * Vector3{s.x, 0, 0}, y = q * Vector3{0, s.y, 0}, z = q * Vector3{0, 0, s.z};
        Mat4 r;
        r.at(0, 0) = x.x; r.at(1, 0) = x.y; r.at(2, 0) = x.z;
        r.at(0, 1) = y.x; r.at(1, 1) = y.y; r.at(2, 1) = y.z;
        r.at(0, 2) = z.x; r.at(1, 2) = z.y; r.at(2, 2) = z.z;
        r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
        return r;
    }
    /// The view matrix of a camera at `eye` turned by `q` (looks along its +z, left-handed).
    static Mat4 view(Vector3 eye, Quaternion q) {
        Quaternion inv = Quaternion::inverse(q.normalized());
        Vector3 t = inv * (-eye);
        return trs(t, inv, Vector3::one());
    }
    /// Left-handed perspective: view +z goes into the screen, depth maps to −1..1.
    static Mat4 perspective(float fovYDeg, float aspect, float n, float f) {
        float k = 1.0f / std::tan(fovYDeg * 3.14159265f / 360.0f);
        Mat4 r;
        r.at(0, 0) = k / aspect;
        r.at(1, 1) = k;
        r.at(2, 2) = (f + n) / (f - n);
        r.at(2, 3) = -2 * f * n / (f - n);
        r.at(3, 2) = 1;
        r.at(3, 3) = 0;
        return r;
    }
    /// The normal matrix (inverse transpose of the upper 3x3), as 9 floats column-major.
    void normalMatrix(float out[9]) const {
        float a = at(0, 0), b = at(0, 1), c = at(0, 2), d = at(1, 0), e = at(1, 1), f = at(1, 2), g = at(2, 0),
              h = at(2, 1), i = at(2, 2);
        float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
        float D = -(b * i - c * h), E = a * i - c * g, F = -(a * h - b * g);
        float G = b * f - c * e, H = -(a * f - c * d), I = a * e - b * d;
        float det = a * A + b * B + c * C;
        float k = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
        // Inverse transpose = cofactor matrix / det; stored column-major.
        out[0] = A * k; out[1] = D * k; out[2] = G * k;
        out[3] = B * k; out[4] = E * k; out[5] = H * k;
        out[6] = C * k; out[7] = F * k; out[8] = I * k;
    }
};

/// The world matrix of a transform, composed through its parents.
inline Mat4 worldMatrix(const Transform& t) {
    Mat4 local = Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
    if (const Transform* p = t.parent()) return worldMatrix(*p) * local;
    return local;
}

}  // namespace bk
