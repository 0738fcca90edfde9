// The lit shader variant chosen for a frame's flames: it must take every flame the frame lights
// (a flame left out would vanish from the picture), and a level must need only a few variants.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/gl/GlQuality.h"
#include "platform/render/gl/GlScene.h"

namespace {

using namespace bk;

TEST(LightVariantTest, EveryLevelTakesAllItsFlamesWithAtMostThreeVariants) {
    for (int level = 0; level <= 5; ++level) {
        const int most = RenderDetail::forLevel(level).maxPointLights;
        std::set<int> variants;
        for (int count = 0; count <= most; ++count) {
            const int v = lightVariantFor(count, most);
            EXPECT_GE(v, count) << "level " << level << ", " << count << " flames";
            EXPECT_LE(v, 8) << "level " << level;
            variants.insert(v);
        }
        EXPECT_LE(variants.size(), 3u) << "level " << level;
        EXPECT_EQ(lightVariantFor(0, most), 0) << "a frame without flames takes the cheapest variant";
        // The fastest levels keep a variant no larger than their most.
        if (most <= 2) {
            EXPECT_EQ(lightVariantFor(1, most), most);
        }
    }
}

}  // namespace
