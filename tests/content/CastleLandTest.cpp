#include <gtest/gtest.h>

#include <vector>

#include "content/CastleModels.h"

using namespace bk;

namespace {
std::vector<float> xs(const Mesh& m) {
    std::vector<float> out;
    for (Vector3 p : m.positions) out.push_back(p.x);
    return out;
}
}  // namespace

// The land is drawn in squares of 120: each triangle goes to the square its middle lies in, the
// squares come by x then z, and a corner two triangles of one square share is kept once there.
TEST(CastleLand, SquarePiecesCutByTheTrianglesMiddles) {
    Mesh m;
    m.positions = {{0, 0, 0}, {200, 0, 0}, {0, 0, 200}, {200, 0, 200}, {130, 0, 10}};
    m.indices = {0, 1, 2,    // middle (66.7, 66.7): square (0, 0)
                 1, 3, 2,    // (133.3, 133.3): (1, 1)
                 0, 4, 1,    // (110, 3.3): (0, 0), sharing corners 0 and 1
                 4, 3, 1};   // (176.7, 70): (1, 0)
    std::vector<MeshPtr> pieces = castle_land::squarePieces(m, 120);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(xs(*pieces[0]), (std::vector<float>{0, 200, 0, 130}));
    EXPECT_EQ(pieces[0]->indices, (std::vector<uint32_t>{0, 1, 2, 0, 3, 1}));
    EXPECT_EQ(xs(*pieces[1]), (std::vector<float>{130, 200, 200}));   // square (1, 0)
    EXPECT_EQ(pieces[1]->positions[1].z, 200);
    EXPECT_EQ(xs(*pieces[2]), (std::vector<float>{200, 200, 0}));      // square (1, 1)
    EXPECT_EQ(pieces[2]->indices, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(pieces[2]->boundsMin.x, 0);
    EXPECT_EQ(pieces[2]->boundsMax.z, 200);
}
