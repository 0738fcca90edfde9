/*
 * Works out the land round the castle from one height function of x and z and one sine curve for
 * the river's middle line. The ground mesh samples both on a grid, while the grass spots and the
 * scenery draw random points, reject those too near the castle or the river, and take their height
 * from the same function. squarePieces then cuts a finished mesh by squares. Nothing is kept
 * between calls and the random seeds are fixed, so repeated calls give the same land.
 */
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "content/CastleModels.h"
#include "content/MeshBuilder.h"

namespace bk::castle_land {

namespace {
// Eases from 0 at e0 to 1 at e1 with no slope at either end, so blends leave no crease. The edges
// must differ, as their difference is the divisor.
float smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
float riverLine(float x) { return 330 + 50 * std::sin(x / 140) + 18 * std::sin(x / 53 + 1.7f); }

// A later blend covers an earlier one, so sand hides steep rock beside the river. The slope is 1
// minus the normal's y, 0 on level ground; rock begins at 0.45 and is complete near 0.78.
Color groundColor(float h, float slope, float river) {
    Color grass{0.42f, 0.63f, 0.27f}, dark{0.33f, 0.52f, 0.22f}, sand{0.78f, 0.72f, 0.52f}, rock{0.52f, 0.50f, 0.46f};
    Color c = Color::lerp(grass, dark, std::clamp(h / 30, 0.0f, 1.0f));
    if (slope > 0.45f) c = Color::lerp(c, rock, std::clamp((slope - 0.45f) * 3, 0.0f, 1.0f));
    if (river < 26) c = Color::lerp(sand, c, smooth(14, 26, river));
    if (h > 55) c = Color::lerp(c, rock, std::clamp((h - 55) / 20, 0.0f, 0.8f));
    return c;
}
}  // namespace

// Measured along z, not square to the bank, so where the river runs slantwise the true distance is
// shorter.
float riverDistance(float x, float z) { return std::fabs(z - riverLine(x)); }

float height(float x, float z) {
    float r = std::sqrt(x * x + z * z);
    float hills = 9 * std::sin(x * 0.011f + 0.6f) * std::cos(z * 0.009f - 0.3f) + 5 * std::sin(x * 0.027f - z * 0.021f) +
                  2.5f * std::sin(x * 0.061f + 2.0f) * std::sin(z * 0.057f + 1.1f) + 7;
    float d = riverDistance(x, z);
    // Both factors are 0 up to their first edge: no hills within 90 of the centre or within 24 of
    // the river line.
    float h = std::max(0.0f, hills) * smooth(90, 280, r) * smooth(24, 70, d);
    h += std::max(0.0f, r - 470) * 0.22f * (1 + 0.5f * std::sin(std::atan2(z, x) * 7));   // the hills closing the horizon
    // The bed lies at -3 up to 6 from the line and rises to meet the land at 24 without a step. On
    // level ground at 15 the blend is 0.5, so h is -1.5, under the water.
    if (d < 24) h = std::min(h, -3 + (h + 3) * smooth(6, 24, d));
    return h;
}

MeshPtr groundMesh() {
    MeshBuilder b(0.05f);
    const float step = 20;
    const int n = static_cast<int>(2 * kHalfSize / step);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            float x0 = -kHalfSize + static_cast<float>(i) * step, z0 = -kHalfSize + static_cast<float>(j) * step;
            float x1 = x0 + step, z1 = z0 + step;
            Vector3 a{x0, height(x0, z0), z0}, bb{x0, height(x0, z1), z1}, c{x1, height(x1, z1), z1}, d{x1, height(x1, z0), z0};
            // The corners must be ordered so that the cross product points up; reversed, level
            // ground would get a slope of 2 and turn to rock.
            auto face = [&](Vector3 p, Vector3 q, Vector3 r) {
                Vector3 nrm = Vector3::cross(q - p, r - p).normalized();
                Vector3 mid = (p + q + r) / 3;
                b.triangle(p, q, r, groundColor(mid.y, 1 - nrm.y, riverDistance(mid.x, mid.z)));
            };
            // Alternate the diagonal so the hills do not all lean one way.
            if ((i + j) % 2 == 0) {
                face(a, bb, c);
                face(a, c, d);
            } else {
                face(a, bb, d);
                face(bb, c, d);
            }
        }
    return b.build();
}

MeshPtr riverMesh() {
    MeshBuilder b(0.03f);
    const Color water{0.30f, 0.52f, 0.68f, 0.88f};
    for (float x = -kHalfSize; x < kHalfSize; x += 20) {
        float z0 = riverLine(x), z1 = riverLine(x + 20);
        Vector3 a{x, kWaterLevel, z0 - 17}, bb{x, kWaterLevel, z0 + 17}, c{x + 20, kWaterLevel, z1 + 17}, d{x + 20, kWaterLevel, z1 - 17};
        b.triangle(a, bb, c, water).triangle(a, c, d, water);
    }
    return b.build();
}

MeshPtr grassTuft() {
    MeshBuilder b(0.12f);
    const Color g1{0.36f, 0.62f, 0.24f}, g2{0.46f, 0.70f, 0.28f};
    b.cone({0, 0, 0}, 0.35f, 1.1f, 4, g1);
    b.cone({0.45f, 0, 0.2f}, 0.28f, 0.8f, 4, g2);
    b.cone({-0.3f, 0, 0.35f}, 0.25f, 0.9f, 4, g1);
    return b.build();
}

std::vector<Vector3> detailPositions() {
    std::vector<Vector3> out;
    uint32_t s = 12345;
    auto rnd = [&s] {
        // Relies on unsigned wrap-around. The top 24 bits fit a float exactly, so the result is at
        // least 0 and below 1.
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    };
    while (out.size() < 4000) {
        float x = (rnd() * 2 - 1) * 420, z = (rnd() * 2 - 1) * 420;
        if (std::fabs(x) < 62 && std::fabs(z) < 62) continue;  // inside the walls
        // At 20 from the line, level ground lies at about -0.4, still above the water at -0.8.
        if (riverDistance(x, z) < 20) continue;
        out.push_back({x, height(x, z), z});
    }
    return out;
}

MeshPtr sceneryMesh() {
    MeshBuilder b(0.08f);
    uint32_t s = 777;
    auto rnd = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    };
    const Color trunk{0.42f, 0.29f, 0.18f}, pine{0.18f, 0.42f, 0.22f}, leaf{0.30f, 0.55f, 0.22f}, rock{0.55f, 0.54f, 0.50f};
    int placed = 0;
    // The cap on tries ends the loop even when few points are accepted, so fewer than 230 may be
    // placed.
    for (int tries = 0; placed < 230 && tries < 5000; ++tries) {
        float x = (rnd() * 2 - 1) * 560, z = (rnd() * 2 - 1) * 560;
        float r = std::sqrt(x * x + z * z);
        if (r < 85 || std::fabs(x) < 28 || std::fabs(z) < 28) continue;   // the castle and the four approaches
        if (riverDistance(x, z) < 22) continue;
        Vector3 p{x, height(x, z) - 0.3f, z};
        float k = 0.8f + rnd() * 0.7f;
        float kind = rnd();
        b.push(p, Quaternion::angleAxis(rnd() * 360, Vector3::up()), {k, k, k});
        if (kind < 0.55f) {
            // Trunks stand in the ground and into the crown; the crown is only seen from above.
            const int none = MeshBuilder::kNoCaps;
            b.cylinder({0, 0, 0}, 0.7f, 3, 5, trunk, -1, none);
            b.cone({0, 2.5f, 0}, 4.2f, 6, 7, pine, none).cone({0, 6, 0}, 3.2f, 5, 7, pine, none);
            b.cone({0, 9, 0}, 2.1f, 4.5f, 7, pine, none);
        } else if (kind < 0.85f) {
            b.cylinder({0, 0, 0}, 0.8f, 4, 5, trunk, -1, MeshBuilder::kNoCaps);
            b.sphere({0, 7, 0}, 4, 3, 6, leaf);
            b.sphere({1.8f, 5.5f, 0.8f}, 2.6f, 3, 5, leaf);
        } else {
            b.push({0, 0, 0}, {}, {1.6f, 0.8f, 1.2f}).sphere({0, 0.6f, 0}, 2.2f, 2, 5, rock).pop();
        }
        b.pop();
        ++placed;
    }
    return b.build();
}

std::vector<MeshPtr> squarePieces(const Mesh& mesh, float size) {
    // Each triangle's square; sorted, the squares come in order and keep their triangles' order.
    struct Placed {
        int x, z;
        uint32_t triangle;
        bool operator<(const Placed& o) const { return std::tie(x, z, triangle) < std::tie(o.x, o.z, o.triangle); }
    };
    std::vector<Placed> placed;
    placed.reserve(mesh.indices.size() / 3);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t* tri = &mesh.indices[t];
        Vector3 mid = (mesh.positions[tri[0]] + mesh.positions[tri[1]] + mesh.positions[tri[2]]) / 3;
        // Rounds down, not towards zero: with size 100 a middle at -5 goes to square -1, whereas a
        // plain cast would give 0 and join the squares on both sides of the axis.
        placed.push_back({static_cast<int>(std::floor(mid.x / size)), static_cast<int>(std::floor(mid.z / size)),
                          static_cast<uint32_t>(t / 3)});
    }
    std::sort(placed.begin(), placed.end());

    // A corner shared by triangles of one square is kept once in its piece, in the order first used.
    constexpr uint32_t kNone = ~0u;
    std::vector<uint32_t> inPiece(mesh.positions.size(), kNone);
    std::vector<uint32_t> used;
    std::vector<MeshPtr> out;
    for (size_t first = 0, last; first < placed.size(); first = last) {
        last = first;
        while (last < placed.size() && placed[last].x == placed[first].x && placed[last].z == placed[first].z) ++last;
        auto piece = std::make_shared<Mesh>();
        const size_t corners = 3 * (last - first);
        piece->positions.reserve(corners);
        piece->normals.reserve(corners);
        piece->colors.reserve(corners);
        piece->indices.reserve(corners);
        for (size_t i = first; i < last; ++i)
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = mesh.indices[3 * size_t{placed[i].triangle} + static_cast<size_t>(k)];
                if (inPiece[v] == kNone) {
                    inPiece[v] = static_cast<uint32_t>(piece->positions.size());
                    used.push_back(v);
                    piece->positions.push_back(mesh.positions[v]);
                    piece->normals.push_back(v < mesh.normals.size() ? mesh.normals[v] : Vector3::up());
                    piece->colors.push_back(v < mesh.colors.size() ? mesh.colors[v] : Color::white());
                }
                piece->indices.push_back(inPiece[v]);
            }
        // Resets just the corners this piece used, so the cost follows the piece and not the whole
        // mesh. Without it the next piece would take over indices that belong to this one.
        for (uint32_t v : used) inPiece[v] = kNone;
        used.clear();
        piece->computeBounds();
        shrinkToFit(*piece);
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace bk::castle_land
