#include "content/BowModels.h"

#include <cmath>
#include <vector>

#include "content/MeshBuilder.h"

namespace bk {

namespace {

struct BowLook {
    Color wood, grip, string;
    float halfHeight = 0.55f;   ///< tip height above the grip
    float sweep = 0.22f;        ///< how far the tips sit behind the grip
    float radius = 0.035f;      ///< limb thickness
};

BowLook lookOf(BowKind k) {
    switch (k) {
        case BowKind::Default: return {{0.62f, 0.42f, 0.22f}, {0.35f, 0.22f, 0.12f}, {0.92f, 0.9f, 0.84f}};
        case BowKind::DarkWood: return {{0.24f, 0.14f, 0.08f}, {0.85f, 0.68f, 0.25f}, {0.85f, 0.85f, 0.8f}, 0.6f, 0.26f, 0.04f};
        case BowKind::Crossbow: return {{0.45f, 0.3f, 0.16f}, {0.5f, 0.5f, 0.55f}, {0.9f, 0.88f, 0.8f}, 0.5f, 0.16f, 0.03f};
        case BowKind::Banana: return {{0.98f, 0.86f, 0.2f}, {0.4f, 0.3f, 0.1f}, {0.95f, 0.95f, 0.9f}, 0.55f, 0.32f, 0.05f};
        case BowKind::Branch: return {{0.4f, 0.33f, 0.18f}, {0.3f, 0.5f, 0.2f}, {0.8f, 0.78f, 0.7f}, 0.55f, 0.18f, 0.04f};
    }
    return {};
}

/// The limb's arc from the lower to the upper tip in the bow's plane: u along the limbs, the
/// tips swept back towards −z.
std::vector<Vector3> limbPath(const BowLook& l, bool horizontal, int n = 11) {
    std::vector<Vector3> path;
    for (int i = 0; i < n; ++i) {
        float u = -1 + 2 * static_cast<float>(i) / static_cast<float>(n - 1);
        float along = u * l.halfHeight, back = -l.sweep * u * u;
        path.push_back(horizontal ? Vector3{along, 0, back} : Vector3{0, along, back});
    }
    return path;
}

Vector3 tip(const BowLook& l, bool horizontal, float sign) {
    return horizontal ? Vector3{sign * l.halfHeight, 0, -l.sweep} : Vector3{0, sign * l.halfHeight, -l.sweep};
}

}  // namespace

MeshPtr bowBodyMesh(BowKind kind) {
    const BowLook l = lookOf(kind);
    const bool cross = kind == BowKind::Crossbow;
    MeshBuilder b;
    b.tube(limbPath(l, cross), l.radius, 6, l.wood);
    if (cross) {
        // The stock runs back from the limbs to the shoulder, with a trigger below.
        b.box({0, -0.02f, -0.35f}, {0.08f, 0.08f, 0.8f}, {0.38f, 0.24f, 0.12f});
        b.box({0, -0.1f, -0.45f}, {0.03f, 0.1f, 0.04f}, l.grip);
        b.box({0, 0, 0.02f}, {0.14f, 0.1f, 0.08f}, l.grip);
    } else {
        b.push({0, -0.1f, 0.0f});
        b.cylinder({0, 0, 0}, l.radius * 1.5f, 0.2f, 6, l.grip);
        b.pop();
    }
    // Tip caps.
    b.sphere(tip(l, cross, 1), l.radius * 1.3f, 3, 5, l.grip);
    b.sphere(tip(l, cross, -1), l.radius * 1.3f, 3, 5, l.grip);
    if (kind == BowKind::Banana) {
        b.sphere({0, l.halfHeight + 0.02f, -l.sweep}, 0.045f, 3, 5, {0.35f, 0.25f, 0.1f});
    }
    if (kind == BowKind::Branch) {
        // Leaves sprouting from the upper limb and a knot on the lower.
        b.push({0.03f, 0.3f, -0.06f}, Quaternion::euler(0, 0, -40));
        b.box({0.06f, 0, 0}, {0.14f, 0.01f, 0.07f}, l.grip);
        b.pop();
        b.push({-0.03f, 0.42f, -0.12f}, Quaternion::euler(0, 0, 35));
        b.box({-0.05f, 0, 0}, {0.12f, 0.01f, 0.06f}, {0.35f, 0.58f, 0.22f});
        b.pop();
        b.sphere({0, -0.3f, -0.05f}, 0.055f, 3, 5, l.wood);
    }
    if (kind == BowKind::DarkWood) {
        b.box({0, 0.12f, 0.0f}, {0.09f, 0.03f, 0.09f}, l.grip);
        b.box({0, -0.12f, 0.0f}, {0.09f, 0.03f, 0.09f}, l.grip);
    }
    return b.build();
}

MeshPtr bowStringMesh(BowKind kind, bool drawn) {
    const BowLook l = lookOf(kind);
    const bool cross = kind == BowKind::Crossbow;
    MeshBuilder b(0);
    const Vector3 top = tip(l, cross, 1), bottom = tip(l, cross, -1);
    if (drawn) {
        const Vector3 back{0, 0, -l.sweep};
        b.tube({top - back, {0, 0, -1}, bottom - back}, 0.008f, 4, l.string);
    } else {
        b.tube({top, bottom}, 0.008f, 4, l.string);
    }
    return b.build();
}

float bowTipsBack(BowKind kind) { return lookOf(kind).sweep; }

MeshPtr arrowMesh(bool oilPot) {
    MeshBuilder b;
    const Color shaft{0.72f, 0.56f, 0.34f}, head{0.55f, 0.57f, 0.6f}, feather{0.9f, 0.2f, 0.15f};
    // Cylinders stand along +y; a quarter turn about x lays them along +z.
    b.push({0, 0, -0.6f}, Quaternion::euler(90, 0, 0));
    b.cylinder({0, 0, 0}, 0.018f, 1.2f, 5, shaft);
    b.cone({0, 1.2f, 0}, 0.045f, 0.14f, 5, head);
    b.pop();
    for (int i = 0; i < 3; ++i) {
        b.push({0, 0, -0.5f}, Quaternion::euler(0, 0, 120.0f * static_cast<float>(i)));
        b.box({0, 0.045f, 0}, {0.006f, 0.06f, 0.18f}, feather);
        b.pop();
    }
    if (oilPot) b.sphere({0, 0, 0.48f}, 0.07f, 3, 6, {0.12f, 0.1f, 0.08f});
    return b.build();
}

}  // namespace bk
