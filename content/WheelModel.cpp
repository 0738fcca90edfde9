#include "content/WheelModel.h"

#include <cmath>

#include "content/MeshBuilder.h"
#include "game/flow/WheelRules.h"

namespace bk {

namespace {

/// Triangles in the xy plane, turned to face -z (towards the wheel's camera).
struct Flat {
    MeshBuilder& b;
    float z;
    void tri(Vector3 p, Vector3 q, Vector3 r, Color c) {
        p.z = q.z = r.z = z;
        if (Vector3::cross(q - p, r - p).z > 0) std::swap(q, r);
        b.triangle(p, q, r, c);
    }
    void quad(Vector3 p, Vector3 q, Vector3 r, Vector3 s, Color c) {
        tri(p, q, r, c);
        tri(p, r, s, c);
    }
};

/// The wheel-local direction that a turn of the wheel by `angle` degrees brings straight up.
Vector3 dirAt(float angle) { return Quaternion::euler(0, 0, -angle) * Vector3::up(); }

Color prizeColour(int prize) {
    switch (prize) {
        case 1: return {0.86f, 0.80f, 0.66f};
        case 10: return {0.30f, 0.50f, 0.80f};
        case 25: return {0.35f, 0.65f, 0.30f};
        case 50: return {0.95f, 0.75f, 0.20f};
        default: return {0.80f, 0.15f, 0.15f};   // continue
    }
}

}  // namespace

MeshPtr wheelMesh(float radius) {
    MeshBuilder b(0.0f);
    Flat back{b, 0.0f}, print{b, -0.02f};
    const int steps = 6;
    for (int s = 0; s < 8; ++s) {
        const float a0 = 45.0f * static_cast<float>(s), mid = a0 + 22.5f;
        const int prize = wheelPrize(mid);
        Color c = prizeColour(prize);
        for (int i = 0; i < steps; ++i) {
            float t0 = a0 + 45.0f * static_cast<float>(i) / steps, t1 = a0 + 45.0f * static_cast<float>(i + 1) / steps;
            back.tri({0, 0, 0}, dirAt(t0) * radius, dirAt(t1) * radius, c);
        }
        // A dark line on the boundary, so the sectors read apart.
        Vector3 d = dirAt(a0), n = Vector3::cross(d, {0, 0, 1}).normalized() * (radius * 0.012f);
        print.quad(n, d * radius + n, d * radius - n, -n, {0.2f, 0.12f, 0.06f});
        // The prizes and the continue sector's heart are the screen's own upright labels (WheelView).
    }
    // The rim and the hub.
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        float t0 = 360.0f * static_cast<float>(i) / n, t1 = 360.0f * static_cast<float>(i + 1) / n;
        print.quad(dirAt(t0) * radius, dirAt(t1) * radius, dirAt(t1) * (radius * 1.05f), dirAt(t0) * (radius * 1.05f),
                   {0.35f, 0.2f, 0.1f});
        print.tri({0, 0, 0}, dirAt(t0) * (radius * 0.1f), dirAt(t1) * (radius * 0.1f), {0.95f, 0.78f, 0.3f});
    }
    return b.build();
}

MeshPtr wheelPointerMesh(float size) {
    MeshBuilder b(0.0f);
    Flat f{b, -0.05f};
    f.tri({-0.5f * size, 0.6f * size, 0}, {0.5f * size, 0.6f * size, 0}, {0, -0.4f * size, 0}, {1.0f, 0.82f, 0.25f});
    Flat edge{b, -0.04f};
    edge.tri({-0.6f * size, 0.7f * size, 0}, {0.6f * size, 0.7f * size, 0}, {0, -0.52f * size, 0}, {0.3f, 0.18f, 0.08f});
    return b.build();
}

}  // namespace bk
