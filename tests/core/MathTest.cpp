#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"

using namespace bk;

TEST(Math, HalfTurnAboutZReadsBackAsRoll180) {
    Vector3 e = Quaternion(0, 0, 1, 0).eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-4);
    EXPECT_NEAR(e.y, 0, 1e-4);
    EXPECT_NEAR(e.z, 180, 1e-4);
}
