#include <gtest/gtest.h>

#include "platform/ui/TextFit.h"

namespace bk {
namespace {

// A font whose every character is half as wide as the pixel size, so the sizes work out by hand.
float halfWide(std::string_view line, float px) { return static_cast<float>(line.size()) * px * 0.5f; }

TEST(TextFit, ShrinksOnlyWhatDoesNotFitItsBox) {
    const struct {
        const char* text;
        float size, w, h;
        float fitted;   // worked out by hand
        size_t lines;
    } cases[] = {
        {"Options", 84, 800, 120, 84, 1},        // 7 × 42 = 294 wide: as asked
        {"Options", 84, 200, 120, 57.14f, 1},    // one word: 3.5 × size = 200
        {"Options", 84, 800, 60, 60, 1},         // one line of 60 tall
        {"Music volume", 48, 200, 200, 48, 2},   // wraps to 120 and 144 wide, 2.15 × 48 = 103 tall
        {"a b c d", 20, 10, 44.5f, 10, 4},       // one word a line, 4.45 × size = 44.5
        {"Gold:\n1234", 50, 500, 60, 27.9f, 2},  // two lines in 60: 2.15 × size = 60
    };
    for (const auto& c : cases) {
        FittedText f = fitText(c.text, c.size, c.w, c.h, halfWide);
        EXPECT_NEAR(f.size, c.fitted, c.size * 0.012f) << c.text << " in " << c.w << "x" << c.h;
        EXPECT_EQ(f.lines.size(), c.lines) << c.text;
        EXPECT_LE(f.size, c.size);
        for (const std::string& l : f.lines) EXPECT_LE(halfWide(l, f.size), c.w) << c.text;
    }
}

TEST(TextFit, AnEmptyBoxStillShowsEveryWord) {
    FittedText f = fitText("Prize wheel", 48, 0, 0, halfWide);
    EXPECT_GT(f.size, 0);
    ASSERT_EQ(f.lines.size(), 2u);
    EXPECT_EQ(f.lines[0], "Prize");
    EXPECT_EQ(f.lines[1], "wheel");
}

}  // namespace
}  // namespace bk
