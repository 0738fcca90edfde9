// Mipmaps worked out on the CPU and the fonts' atlases, checked without a GL context.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/render/gl/GlFont.h"
#include "platform/render/gl/GlTextures.h"

namespace bk {
namespace {

TEST(MipChainTest, EachLevelAveragesTwoByTwoOfTheOneAbove) {
    struct Case {
        int w, h;
        std::vector<unsigned char> pixels;
        std::vector<std::vector<unsigned char>> below;   // levels 1.. worked out by hand
    };
    const Case cases[] = {
        // (0 + 4 + 12 + 16 + 2) / 4 = 8; the third column is dropped when 3 rounds down to 1.
        {3, 2, {0, 4, 8, 12, 16, 20}, {{8}}},
        // One column: each pixel counts twice. (10+10+20+20+2)/4 = 15, (30+30+40+40+2)/4 = 35,
        // then (15+15+35+35+2)/4 = 25.
        {1, 4, {10, 20, 30, 40}, {{15, 35}, {25}}},
        // One row of three: the third pixel is dropped, the other two count twice: (0+8+0+8+2)/4 = 4.
        {3, 1, {0, 8, 255}, {{4}}},
    };
    for (const Case& c : cases) {
        MipChain chain(c.w, c.h, 1, c.pixels);
        ASSERT_EQ(chain.levels.size(), c.below.size() + 1) << c.w << "x" << c.h;
        EXPECT_EQ(chain.levels[0], c.pixels);
        for (size_t k = 0; k < c.below.size(); ++k) EXPECT_EQ(chain.levels[k + 1], c.below[k]) << c.w << "x" << c.h << " level " << k + 1;
    }
}

TEST(MipChainTest, ChannelsAreAveragedApart) {
    MipChain chain(2, 1, 4, {255, 0, 10, 200, 1, 0, 20, 100});
    ASSERT_EQ(chain.levels.size(), 2u);
    // (255+1+255+1+2)/4 = 128, (0+0+0+0+2)/4 = 0, (10+20+10+20+2)/4 = 15, (200+100+200+100+2)/4 = 150.
    EXPECT_EQ(chain.levels[1], (std::vector<unsigned char>{128, 0, 15, 150}));
}

TEST(FontAtlasTest, KeepsTheRowsDownToThePowerOfTwoThatHoldsTheGlyphs) {
    for (const char* file : {"fonts/Klaudia-Bold.ttf", "fonts/AveriaSansGWF-Bold.ttf"}) {
        GlFont::Baked font = GlFont::bake(assetPath(file));
        ASSERT_TRUE(font.error.empty()) << font.error;
        const MipChain& atlas = font.atlas;
        EXPECT_EQ(atlas.w, 2048) << file;
        EXPECT_LT(atlas.h, 2048) << file;
        EXPECT_EQ(atlas.h & (atlas.h - 1), 0) << file << ": " << atlas.h << " rows";
        // The lowest glyph reaches into the bottom half of the rows kept: no more rows than it needs.
        float bottom = 0;
        for (const auto& g : font.glyphs) bottom = std::max(bottom, g.y1);
        EXPECT_GT(bottom, 0.5f) << file;
        EXPECT_LT(bottom * static_cast<float>(atlas.h), static_cast<float>(atlas.h - 1)) << file;
        // Every level down to 1 × 1: 2048 wide takes twelve.
        ASSERT_EQ(atlas.levels.size(), 12u) << file;
        EXPECT_EQ(atlas.levels.back().size(), 1u) << file;
    }
}

TEST(FontAtlasTest, AMissingFileSaysWhich) {
    GlFont::Baked font = GlFont::bake("no/such/font.ttf");
    EXPECT_NE(font.error.find("no/such/font.ttf"), std::string::npos) << font.error;
}

}  // namespace
}  // namespace bk
