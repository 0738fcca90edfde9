#include <cmath>

#include "content/CastleModels.h"
#include "content/MeshBuilder.h"

namespace bk {

namespace {
const Color kStone{0.70f, 0.67f, 0.60f}, kStoneDark{0.55f, 0.52f, 0.47f}, kRoof{0.62f, 0.22f, 0.18f},
    kFloor{0.52f, 0.42f, 0.32f}, kWindow{0.12f, 0.10f, 0.09f};

/// Merlons round a circle: `count` blocks of the given size standing on y.
void crenellate(MeshBuilder& b, float radius, float y, int count, Vector3 size, Color col) {
    for (int i = 0; i < count; ++i) {
        float a = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        float rad = a * 3.14159265f / 180;
        b.push({radius * std::sin(rad), y, radius * std::cos(rad)}, Quaternion::angleAxis(a, Vector3::up()));
        b.box({0, size.y / 2, 0}, size, col);
        b.pop();
    }
}
}  // namespace

MeshPtr towerMesh() {
    MeshBuilder b(0.05f);
    // The keep: a slightly tapering drum with a stone base course and a corbelled top.
    b.cylinder({0, -1, 0}, 8.6f, 3, 14, kStoneDark);
    b.cylinder({0, 2, 0}, 7.8f, 28, 14, kStone, 7.0f);
    b.cylinder({0, 30, 0}, 7.0f, 1.2f, 14, kStoneDark, 7.9f);
    b.cylinder({0, 31.2f, 0}, 7.9f, 2.8f, 14, kStone);
    b.cylinder({0, 33.95f, 0}, 7.6f, 0.1f, 14, kFloor);   // the floor the archer stands on
    crenellate(b, 7.4f, 34, 16, {1.7f, 1.5f, 1.0f}, kStone);
    // Arrow slits up the drum.
    for (int i = 0; i < 4; ++i) {
        float a = 90.0f * static_cast<float>(i) + 45;
        b.push({}, Quaternion::angleAxis(a, Vector3::up()));
        for (float y : {9.0f, 18.0f, 26.0f}) b.box({0, y, 7.45f - y * 0.025f}, {0.7f, 2.4f, 0.3f}, kWindow);
        b.pop();
    }
    // Four turrets on the diagonals, clear of the four approaches. Their tops stay at the parapet's
    // height: anything taller beside the archer hides the ends of the wall sections below.
    for (int i = 0; i < 4; ++i) {
        float a = (90.0f * static_cast<float>(i) + 45) * 3.14159265f / 180;
        Vector3 c{8.0f * std::sin(a), 0, 8.0f * std::cos(a)};
        b.cylinder(c + Vector3{0, 23, 0}, 1.0f, 3, 8, kStoneDark, 2.0f);
        b.cylinder(c + Vector3{0, 26, 0}, 2.0f, 8, 8, kStone);
        b.box(c + Vector3{std::sin(a) * 1.9f, 30, std::cos(a) * 1.9f}, {0.5f, 1.6f, 0.5f}, kWindow);
        b.cylinder(c + Vector3{0, 34, 0}, 2.3f, 0.5f, 8, kStoneDark);
        b.push(c);
        crenellate(b, 1.9f, 34.5f, 6, {0.9f, 1.0f, 0.6f}, kStone);
        b.pop();
        // A banner pole with a pennant in the roof colour marks each turret from afar.
        b.cylinder(c + Vector3{0, 34.5f, 0}, 0.08f, 4.5f, 5, kStoneDark);
        b.box(c + Vector3{0.5f, 38.4f, 0}, {1.0f, 0.6f, 0.05f}, kRoof);
    }
    // A door on the up side.
    b.box({0, 2.5f, 7.75f}, {3, 5, 0.4f}, Color{0.36f, 0.24f, 0.14f});
    return b.build();
}

}  // namespace bk
