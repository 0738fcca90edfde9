// The rows of a view left to the plain sky colour below the horizon: none of them may hold a pixel
// the sky shader would paint anything else, whichever way the camera looks.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/render/gl/GlScene.h"

namespace {

using namespace bk;

/// How far down the view direction of the pixel at (column, row) from the bottom points, as the
/// sky shader works it out.
float downward(const Quaternion& q, float tanY, float aspect, int w, int h, int column, int row) {
    const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(w) * 2 - 1;
    const float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(h) * 2 - 1;
    Vector3 d = q * Vector3::forward() + q * Vector3::right() * (x * tanY * aspect) + q * Vector3::up() * (y * tanY);
    return d.normalized().y;
}

TEST(SkyRowsTest, NoPlainRowShowsMoreThanThePlainSky) {
    struct Case {
        float pitch, roll, fov, aspect;
    };
    const Case cases[] = {{18, 0, 60, 16.0f / 9}, {45, 0, 60, 16.0f / 9}, {80, 0, 60, 16.0f / 9}, {-20, 0, 60, 16.0f / 9},
                          {30, 12, 60, 16.0f / 9}, {30, -25, 75, 1.0f},  {60, 40, 40, 2.0f},      {0, 0, 90, 16.0f / 9}};
    const int w = 320, h = 180;
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::euler(c.pitch, 0, c.roll);   // positive pitch looks down
        const float tanY = std::tan(c.fov * 3.14159265f / 360);
        const int plain = plainSkyRows(q * Vector3::forward(), q * Vector3::right(), q * Vector3::up(), tanY, c.aspect, h);
        for (int row = 0; row < plain; ++row)
            for (int column = 0; column < w; ++column)
                ASSERT_LE(downward(q, tanY, c.aspect, w, h, column, row), -0.25f)
                    << "pitch " << c.pitch << " roll " << c.roll << " row " << row << " column " << column;
    }
}

TEST(SkyRowsTest, TheTowersViewLeavesOutTheGroundsRows) {
    // Looking 18 degrees down, as from the tower, the lower third of the view is below the cut.
    const Quaternion q = Quaternion::euler(18, 0, 0);
    const float tanY = std::tan(30 * 3.14159265f / 180);
    EXPECT_GT(plainSkyRows(q * Vector3::forward(), q * Vector3::right(), q * Vector3::up(), tanY, 16.0f / 9, 360), 120);
    // Upside down the rows do not run along the horizon: nothing is left out.
    const Quaternion over = Quaternion::euler(18, 0, 180);
    EXPECT_EQ(plainSkyRows(over * Vector3::forward(), over * Vector3::right(), over * Vector3::up(), tanY, 16.0f / 9, 360), 0);
}

}  // namespace
