#include <gtest/gtest.h>

#include <algorithm>

#include "game/flow/SellectionMovement.h"
#include "platform/scene/GameObject.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// The store's selection marker bobs up and down and sways to and fro for as long as the store is
// open, at any frame rate: a step that lands exactly on a bound must turn it as well.
TEST(SellectionMovement, KeepsBobbingAtAnyFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        test::TestWorld w(1, 1.0f / fps, false);
        GameObject& marker = w.create("Selection");
        marker.addComponent<SellectionMovement>();
        w.seconds(20);   // long past the first landings on a bound
        float lowY = 1, highY = -1, lowZ = 1, highZ = -1;
        int turnsY = 0, turnsZ = 0;
        float lastY = marker.transform().localPosition().y, lastZ = marker.transform().localPosition().z;
        float dirY = 0, dirZ = 0;
        for (int f = 0; f < static_cast<int>(10 * fps); ++f) {
            w.frame();
            const Vector3 p = marker.transform().localPosition();
            lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
            lowZ = std::min(lowZ, p.z), highZ = std::max(highZ, p.z);
            const float dy = p.y - lastY, dz = p.z - lastZ;
            if (dy != 0 && dirY != 0 && (dy > 0) != (dirY > 0)) ++turnsY;
            if (dz != 0 && dirZ != 0 && (dz > 0) != (dirZ > 0)) ++turnsZ;
            if (dy != 0) dirY = dy;
            if (dz != 0) dirZ = dz;
            lastY = p.y, lastZ = p.z;
        }
        // In the last ten seconds both motions still cover their whole range and turn at each end.
        EXPECT_LT(lowY, -0.14f);
        EXPECT_GT(highY, 0.14f);
        EXPECT_LT(lowZ, -0.14f);
        EXPECT_GT(highZ, 0.14f);
        EXPECT_GE(turnsY, 9);    // 10 s at 1/3 a second over 0.3: about 11 turns
        EXPECT_GE(turnsZ, 6);    // 10 s at 0.25 a second over 0.3: about 8 turns
    }
}

}  // namespace
}  // namespace bk
