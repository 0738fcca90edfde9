/*
 * Builds four kinds of mesh in code: wall rubble, paving and a bar, each through a local
 * MeshBuilder whose build() result is returned. The rubble is delayed: collapsedWallTemplate only
 * packs the level and the box into a template, and rubbleMesh runs when that template fills an
 * object. Piece positions, sizes and angles come from jitter, a pure function of piece index and
 * salt, so the same level and box give the same heap.
 */
#include "content/WallModels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/MeshBuilder.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"

namespace bk {

namespace {

// A small deterministic hash, so each heap looks irregular but the same in every run.
float jitter(int i, int salt) {
    // Unsigned arithmetic wraps, so no index can overflow. The result goes in steps of 0.001 up to
    // 0.999, and a new salt gives the same piece another number.
    const uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    return static_cast<float>((h >> 8) % 1000) / 1000.0f;   // 0 to 1
}

MeshPtr rubbleMesh(int level, Vector3 lo, Vector3 hi) {
    MeshBuilder b(0.1f);
    const bool alongX = (hi.x - lo.x) >= (hi.z - lo.z);
    const float length = alongX ? hi.x - lo.x : hi.z - lo.z;
    const float depth = std::max(2.0f, alongX ? hi.z - lo.z : hi.x - lo.x);
    const float height = std::max(1.0f, hi.y - lo.y);
    const Vector3 mid{(lo.x + hi.x) / 2, lo.y, (lo.z + hi.z) / 2};
    auto at = [&](float u, float v, float y) {   // u along the wall, v across it
        return alongX ? Vector3{mid.x + u, y, mid.z + v} : Vector3{mid.x + v, y, mid.z + u};
    };
    // A length of 30 gives 12 pieces; anything under 22.5 gets the minimum of 8.
    const int pieces = std::max(8, static_cast<int>(length / 2.5f));
    if (level <= 1) {
        // The palisade's stakes lie broken and tilted over the ground.
        const Color wood = Color::rgb8(122, 84, 48), dark = Color::rgb8(86, 58, 34);
        for (int i = 0; i < pieces; ++i) {
            // Each stake stays in its own slot, which spreads them evenly: with length 30 and 12
            // pieces, stake 0 lands between -15 and -12.5.
            const float u = -length / 2 + length * (i + jitter(i, 1)) / pieces;
            const float v = (jitter(i, 2) - 0.5f) * depth * 1.5f;
            const float yaw = jitter(i, 3) * 180;
            const float tilt = 60 + jitter(i, 4) * 30;
            b.push(at(u, v, 0.3f), Quaternion::euler({tilt, yaw, 0}));
            b.cylinder({0, 0, 0}, 0.35f, height * (0.35f + 0.4f * jitter(i, 5)), 5, i % 3 ? wood : dark);
            b.pop();
        }
    } else {
        const Color stone = level >= 4 ? Color::rgb8(150, 150, 156) : Color::rgb8(138, 132, 124);
        const Color shade = Color::rgb8(104, 100, 96);
        // The height limits low walls and the level limits tall ones: at level 2, height 10 gives
        // 3.5 but height 20 gives 5, not 7.
        const float pile = std::min(height * 0.35f, 3.0f + level);
        for (int i = 0; i < pieces * 2; ++i) {
            // Integer i / 2 puts two blocks in every slot; the even one rests on the ground and
            // the odd one is raised by up to pile.
            const float u = -length / 2 + length * (i / 2 + jitter(i, 6)) / pieces;
            const float v = (jitter(i, 7) - 0.5f) * depth * 1.8f;
            const float s = 0.8f + 1.6f * jitter(i, 8);
            const float y = s / 2 + (i % 2) * pile * jitter(i, 9);
            b.push(at(u, v, y), Quaternion::euler({jitter(i, 10) * 40, jitter(i, 11) * 90, jitter(i, 12) * 40}));
            b.box({0, 0, 0}, {s * 1.4f, s, s}, i % 4 ? stone : shade);
            b.pop();
        }
        // A low broken stump of the wall is left standing along its line.
        for (int i = 0; i < pieces; i += 3) {
            const float u = -length / 2 + length * (i + 0.5f) / pieces;
            const float h = pile * (0.6f + jitter(i, 13));
            // Stumps start three slots apart and are 2.5 slots long, which leaves gaps of half a
            // slot.
            b.box(at(u, 0, h / 2), alongX ? Vector3{length / pieces * 2.5f, h, depth * 0.8f}
                                          : Vector3{depth * 0.8f, h, length / pieces * 2.5f}, shade);
        }
    }
    return b.build();
}

}  // namespace

Template collapsedWallTemplate(int level, Vector3 boundsMin, Vector3 boundsMax) {
    // Captured by value, because the lambda can run after this call has returned.
    return {"DestroyedWall" + std::to_string(level), [level, boundsMin, boundsMax](GameObject& root) {
                auto& r = root.addComponent<MeshRenderer>();
                r.mesh = rubbleMesh(level, boundsMin, boundsMax);
            }};
}

MeshPtr stoneGroundMesh(float length, float depth) {
    MeshBuilder b(0.12f);
    const Color a = Color::rgb8(128, 126, 120), c = Color::rgb8(112, 110, 106);
    const float tile = 4;
    // The count rounds down and the tiles stretch to fill: length 10 gives two tiles of 5.
    const int nx = std::max(1, static_cast<int>(length / tile)), nz = std::max(1, static_cast<int>(depth / tile));
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const float x = -length / 2 + (i + 0.5f) * length / nx;
            const float z = -depth / 2 + (j + 0.5f) * depth / nz;
            b.box({x, 0.1f, z}, {length / nx - 0.25f, 0.2f, depth / nz - 0.25f}, (i + j) % 2 ? a : c);
        }
    return b.build();
}

MeshPtr healthBarMesh() {
    MeshBuilder b(0);
    const Color w = Color::white();
    const Vector3 p0{-0.5f, -0.5f, 0}, p1{0.5f, -0.5f, 0}, p2{0.5f, 0.5f, 0}, p3{-0.5f, 0.5f, 0};
    b.quad(p0, p1, p2, p3, w);
    // The same corners in reverse order face the other way.
    b.quad(p0, p3, p2, p1, w);
    return b.build();
}

}  // namespace bk
