/*
 * Builds the model of one castle wall section at a given upgrade level, centred on x with its
 * outside towards +z. Level 1 is a log palisade that returns early; higher levels share a stone
 * wall with merlons and add towers, then a stone base and buttresses. Height and thickness come
 * from two lookups that the castle world also uses to size each section's collider, so model and
 * collider change together.
 */
#include <cmath>

#include "content/CastleModels.h"
#include "content/MeshBuilder.h"

namespace bk {

namespace {
const Color kWood{0.50f, 0.34f, 0.20f}, kWoodDark{0.38f, 0.25f, 0.15f}, kStone{0.68f, 0.65f, 0.58f},
    kStoneDark{0.52f, 0.50f, 0.45f}, kRoof{0.62f, 0.22f, 0.18f}, kBanner{0.75f, 0.16f, 0.14f};

void merlons(MeshBuilder& b, float length, float y, float z, float spacing, Vector3 size, Color col) {
    int n = static_cast<int>(length / spacing);
    for (int i = 0; i < n; ++i) {
        float x = -length / 2 + spacing * (static_cast<float>(i) + 0.5f);
        b.box({x, y + size.y / 2, z}, size, col);
    }
}

// The ring ends at height + 1, where either the roof or the blocks begin; a block's centre at
// height + 1.7 is that plus half its 1.4.
void tower(MeshBuilder& b, Vector3 at, float radius, float height, bool roof) {
    b.cylinder(at, radius, height, 10, kStone);
    b.cylinder(at + Vector3{0, height, 0}, radius + 0.5f, 1, 10, kStoneDark);
    if (roof) {
        b.cone(at + Vector3{0, height + 1, 0}, radius + 0.8f, radius * 1.8f, 10, kRoof);
    } else {
        for (int i = 0; i < 8; ++i) {
            float a = static_cast<float>(i) * 3.14159265f / 4;
            b.box(at + Vector3{std::sin(a) * radius, height + 1.7f, std::cos(a) * radius}, {1.3f, 1.4f, 1.3f}, kStone);
        }
    }
}
}  // namespace

// Any level outside 1 to 3 gets the level 4 height.
float wallLevelHeight(int level) {
    switch (level) {
        case 1: return 7;
        case 2: return 9;
        case 3: return 12;
        default: return 14;
    }
}

float wallLevelThickness(int level) { return level == 1 ? 1.4f : level == 2 ? 3 : level == 3 ? 3.5f : 5; }

MeshPtr wallLevelMesh(int level, float length) {
    MeshBuilder b(0.07f);
    float h = wallLevelHeight(level), t = wallLevelThickness(level);
    if (level == 1) {
        // Sharpened logs side by side, tied by two rails on the inside.
        int n = static_cast<int>(length / 1.3f);
        for (int i = 0; i < n; ++i) {
            float x = -length / 2 + 1.3f * (static_cast<float>(i) + 0.5f);
            // The sine varies log heights repeatably by up to 0.45 either way; with the 1.2 point,
            // tips end between 6.95 and 7.85.
            float lh = h - 0.8f + 0.9f * std::sin(static_cast<float>(i) * 2.3f) * 0.5f;
            // A log stands in the ground under its point: neither end shows.
            b.cylinder({x, 0, 0}, 0.65f, lh, 6, i % 3 ? kWood : kWoodDark, -1, MeshBuilder::kNoCaps);
            b.cone({x, lh, 0}, 0.65f, 1.2f, 6, kWoodDark, MeshBuilder::kNoCaps);
        }
        b.box({0, h * 0.3f, -0.8f}, {length, 0.5f, 0.35f}, kWoodDark);
        b.box({0, h * 0.7f, -0.8f}, {length, 0.5f, 0.35f}, kWoodDark);
        return b.build();
    }
    if (level == 4) b.box({0, 0.6f, 0.6f}, {length + 4, 1.2f, t + 5}, kStoneDark);   // the stone ground
    // Level 4 starts its wall on top of the 1.2 base and shortens it to 12.8, so the top stays at
    // h = 14 and matches the collider.
    float base = level == 4 ? 1.2f : 0;
    b.box({0, base + (h - base) / 2, 0}, {length, h - base, t}, kStone);
    b.box({0, h - 0.3f, 0}, {length + 0.2f, 0.6f, t + 0.6f}, kStoneDark);
    // The outer row is taller than the inner one, and both sit flush with the wall's faces.
    merlons(b, length, h, t / 2 - 0.3f, 2.6f, {1.4f, 1.5f, 0.6f}, kStone);
    merlons(b, length, h, -t / 2 + 0.3f, 2.6f, {1.4f, 1.0f, 0.6f}, kStone);
    if (level >= 3) {
        // Only level 3 roofs the end towers; level 4 gives them blocks, while the middle tower
        // keeps its roof.
        bool roofs = level == 3;
        tower(b, {-length / 2, 0, 0}, 3.6f, h + 4, roofs);
        tower(b, {length / 2, 0, 0}, 3.6f, h + 4, roofs);
        tower(b, {0, 0, 0.5f}, 4.2f, h + 6, true);
        b.box({0, h + 9.5f, 0.5f}, {0.2f, 5, 0.2f}, kWoodDark);
        b.box({0.9f, h + 11, 0.5f}, {1.6f, 1.1f, 0.1f}, kBanner);
    }
    if (level == 4) {
        // Counting 1 to 5 in sixths keeps the ends free for the towers: length 100 puts the first
        // at x = -33.3.
        for (int i = 1; i < 6; ++i) {   // buttresses on the outside
            float x = -length / 2 + length * static_cast<float>(i) / 6;
            b.push({x, 0, t / 2 + 1}).box({0, h * 0.35f, 0}, {2, h * 0.7f, 2}, kStoneDark).pop();
        }
    }
    return b.build();
}

}  // namespace bk
