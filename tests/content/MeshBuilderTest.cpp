#include <gtest/gtest.h>

#include <cstring>

#include "content/MeshBuilder.h"

using namespace bk;

// Every face of a closed primitive centred on the origin must face away from the centre,
// or the renderer's lighting and culling turn the model inside out.
TEST(MeshBuilder, ClosedPrimitivesFaceOutwards) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vector3 centre;
    };
    std::vector<Case> cases = {
        {"box", MeshBuilder(0).box({}, {2, 3, 4}, Color::white()).build(), {}},
        {"cylinder", MeshBuilder(0).cylinder({0, -1, 0}, 1, 2, 7, Color::white()).build(), {}},
        {"cone", MeshBuilder(0).cone({0, -1, 0}, 1, 2, 5, Color::white()).build(), {0, -0.5f, 0}},
        {"sphere", MeshBuilder(0).sphere({}, 1, 5, 8, Color::white()).build(), {}},
        {"tube", MeshBuilder(0).tube({{0, -1, 0}, {0, 1, 0}}, 1, 6, Color::white()).build(), {}},
        {"prism", MeshBuilder(0).extrude({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, -1, 1, Color::white()).build(), {}},
    };
    for (auto& c : cases) {
        const Mesh& m = *c.mesh;
        ASSERT_GT(m.triangleCount(), 0u) << c.name;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], d = m.positions[m.indices[t + 2]];
            Vector3 mid = (a + b + d) / 3.0f;
            EXPECT_GT(Vector3::dot(m.normals[m.indices[t]], mid - c.centre), 0) << c.name << " face " << t / 3;
        }
    }
}

TEST(MeshBuilder, PushPlacesPrimitivesByPose) {
    MeshBuilder b(0);
    b.push({10, 0, 0}, Quaternion::euler(0, 90, 0), {2, 2, 2}).box({0, 0, 1}, {1, 1, 1}, Color::white()).pop();
    MeshPtr m = b.build();
    // The box centre (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0).
    Vector3 c = (m->boundsMin + m->boundsMax) / 2.0f;
    EXPECT_NEAR(c.x, 12, 1e-4);
    EXPECT_NEAR(c.y, 0, 1e-4);
    EXPECT_NEAR(c.z, 0, 1e-4);
}

// A collider's shape is the drawn mesh's triangles on shared corners: a box has 24 corners drawn
// (four per face, for the face's own normal and colour) but only 8 points; a point at -0 and one
// at +0 are not the same to the bit and stay apart.
TEST(MeshBuilder, ColliderShapeKeepsTrianglesOnSharedCorners) {
    auto signedZero = std::make_shared<Mesh>();
    signedZero->positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-0.0f, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    signedZero->indices = {0, 1, 2, 3, 4, 5};
    struct Case {
        const char* name;
        MeshPtr mesh;
        size_t points;
    };
    std::vector<Case> cases = {
        {"box", MeshBuilder(0).box({}, {2, 3, 4}, Color::white()).build(), 8},
        {"signed zero", signedZero, 4},
    };
    for (auto& c : cases) {
        const Mesh& drawn = *c.mesh;
        MeshPtr shape = colliderShape(drawn);
        EXPECT_EQ(shape->positions.size(), c.points) << c.name;
        EXPECT_TRUE(shape->normals.empty() && shape->colors.empty()) << c.name;
        ASSERT_EQ(shape->indices.size(), drawn.indices.size()) << c.name;
        for (size_t i = 0; i < drawn.indices.size(); ++i) {
            Vector3 a = drawn.positions[drawn.indices[i]], b = shape->positions[shape->indices[i]];
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << c.name << " corner " << i;
        }
    }
}
