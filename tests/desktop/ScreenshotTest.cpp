// The real program, started from its start screen, draws the castle from the tower under a virtual X server (or SDL's offscreen
// driver), looking 30 degrees down: sky in a strip at the top, the ground, the up side's wall,
// and the tower's own parapet at the bottom.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

bool onPath(const char* program) {
    std::string cmd = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

struct Patch {
    float r = 0, g = 0, b = 0;
};

Patch average(const unsigned char* px, int w, int h, float fx, float fy) {
    Patch p;
    int cx = static_cast<int>(fx * static_cast<float>(w)), cy = static_cast<int>(fy * static_cast<float>(h)), n = 0;
    for (int y = cy - 4; y <= cy + 4; ++y)
        for (int x = cx - 4; x <= cx + 4; ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            const unsigned char* q = px + (static_cast<size_t>(y) * w + x) * 3;
            p.r += q[0], p.g += q[1], p.b += q[2];
            ++n;
        }
    p.r /= static_cast<float>(n), p.g /= static_cast<float>(n), p.b /= static_cast<float>(n);
    return p;
}

/// Files in the temporary folder named for this test process alone (the release and sanitizer
/// builds' tests may run at the same time on one machine), removed when the test ends.
class TempFiles {
public:
    TempFiles() = default;
    TempFiles(const TempFiles&) = delete;
    TempFiles& operator=(const TempFiles&) = delete;
    ~TempFiles() {
        for (const std::string& p : paths_) {
            std::remove(p.c_str());
            std::remove((p + ".settings.json").c_str());
            std::remove((p + ".settings.json.lock").c_str());
        }
    }
    std::string operator()(const std::string& name) {
        paths_.push_back(testing::TempDir() + "bowkeep-" + std::to_string(getpid()) + "-" + name);
        return paths_.back();
    }

private:
    std::vector<std::string> paths_;
};

/// Runs the program in a 640x360 window on a script, under Xvfb or else SDL's offscreen driver,
/// with its stderr going to `errFile`; false when neither could open a GL window.
bool runInWindow(const std::string& script, const std::string& extra, const std::string& errFile) {
    std::string bin = BOWKEEP_PROGRAM;
    EXPECT_TRUE(std::filesystem::exists(bin)) << "the program under test is missing: " << bin;
    // In sanitizer builds the system's GL and D-Bus libraries keep a few bytes until exit;
    // the program's own memory is checked by the other tests.
    std::string args = std::string(" env ASAN_OPTIONS=detect_leaks=0 \"") + bin + "\" --window 640x360 --script \"" + script +
                       "\" --settings \"" + script + ".settings.json\" " + extra + " 2>\"" +
                       errFile + "\"";
    int rc = -1;
    // Two xvfb-run -a started at once can pick the same free display and one of them fails; each
    // run starts its search at a display number of its own.
    const std::string display = std::to_string(100 + getpid() % 4000);
    if (onPath("xvfb-run") && onPath("Xvfb"))
        rc = std::system(("xvfb-run -a -n " + display + " -s \"-screen 0 1280x720x24\"" + args).c_str());
    if (rc != 0) rc = std::system(("SDL_VIDEODRIVER=offscreen" + args).c_str());
    return rc == 0;
}

TEST(ScreenshotTest, AScriptShowsEveryFrameItRuns) {
    TempFiles tempFile;
    std::string script = tempFile("count.txt"), err = tempFile("count.err");
    std::ofstream(script) << "frames 1\nframes 2\n";
    if (!runInWindow(script, "--debug-log", err)) GTEST_SKIP() << "neither Xvfb nor SDL's offscreen driver could open a GL window";
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("3 frames shown"), std::string::npos) << text;
}

TEST(ScreenshotTest, TheCastleSeenFromTheTower) {
    TempFiles tempFile;
    std::string shot = tempFile("shot.png"), script = tempFile("shot.txt");
    std::remove(shot.c_str());
    // From the start screen to the tower, the phone tilted 30 degrees forward from upright:
    // AngleAxis(60, device x).
    std::ofstream(script) << "gyro attitude 0.5 0 0 0.8660254\npress StartMenu/StartScreen/StartButton\nseconds 3\n"
                          << "screenshot \"" << shot << "\"\n";
    if (!runInWindow(script, "", "/dev/null")) GTEST_SKIP() << "neither Xvfb nor SDL's offscreen driver could open a GL window";

    int w = 0, h = 0, ch = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &ch, 3);
    ASSERT_TRUE(px) << "no screenshot at " << shot;
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);

    Patch sky = average(px, w, h, 0.5f, 0.02f), ground = average(px, w, h, 0.3f, 0.45f),
          wall = average(px, w, h, 0.30f, 0.62f), parapet = average(px, w, h, 0.23f, 0.97f);
    // Sky: blue and bright.
    EXPECT_GT(sky.b, sky.r + 40);
    EXPECT_GT(sky.b, 170);
    // Ground: grass green.
    EXPECT_GT(ground.g, ground.r + 20);
    EXPECT_GT(ground.g, ground.b + 40);
    // The palisade of the up side's wall: brown wood.
    EXPECT_GT(wall.r, wall.b + 25);
    EXPECT_LT(wall.g, 160);
    // A stone of the tower's parapet at the bottom, seen from over its edge: light grey.
    EXPECT_GT(parapet.r, 140);
    EXPECT_LT(std::abs(parapet.r - parapet.b), 30);
    EXPECT_LT(std::abs(parapet.g - parapet.b), 30);
    stbi_image_free(px);
}

/// 2x2 blocks of the rect [x0, x1) × [y0, y1) (fractions of the picture) whose corner is at an
/// even (`odd` false) or odd (`odd` true) pixel in both directions, and how many of them are not one
/// colour.
struct Blocks {
    int count = 0, mixed = 0;
};
Blocks blocks(const unsigned char* px, int w, int h, float x0, float y0, float x1, float y1, bool odd) {
    Blocks b;
    auto at = [&](int x, int y, int c) { return px[(static_cast<size_t>(y) * w + x) * 3 + c]; };
    const int first = odd ? 1 : 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(h)) / 2 * 2 + first; y + 1 < static_cast<int>(y1 * static_cast<float>(h)); y += 2)
        for (int x = static_cast<int>(x0 * static_cast<float>(w)) / 2 * 2 + first; x + 1 < static_cast<int>(x1 * static_cast<float>(w)); x += 2) {
            ++b.count;
            for (int c = 0; c < 3; ++c)
                if (at(x + 1, y, c) != at(x, y, c) || at(x, y + 1, c) != at(x, y, c) || at(x + 1, y + 1, c) != at(x, y, c)) {
                    ++b.mixed;
                    break;
                }
        }
    return b;
}

TEST(ScreenshotTest, TheFastestLevelShowsEachPixelOfTheSceneAsFour) {
    // Level 0 draws the scene at half the window's size and stretches it without filtering: every
    // 2x2 block from an even corner is one pixel of the scene, in both halves of the window (the
    // stretch covers it with two triangles meeting on the diagonal), while blocks from an odd
    // corner straddle the scene's pixels, so some of them mix colours where the ground has edges.
    TempFiles tempFile;
    std::string shot = tempFile("doubled.png"), script = tempFile("doubled.txt");
    std::remove(shot.c_str());
    std::ofstream(script) << "gyro attitude 0.5 0 0 0.8660254\npress StartMenu/StartScreen/StartButton\nseconds 3\n"
                          << "screenshot \"" << shot << "\"\n";
    if (!runInWindow(script, "--quality 0", "/dev/null")) GTEST_SKIP() << "neither Xvfb nor SDL's offscreen driver could open a GL window";
    int w = 0, h = 0, ch = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &ch, 3);
    ASSERT_TRUE(px) << "no screenshot at " << shot;
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 360);
    struct Region {
        const char* name;
        float x0, y0, x1, y1;
    };
    // The ground left of the middle lies above the diagonal from the bottom left corner to the top
    // right one, the ground right of it below.
    for (const Region& r : {Region{"left", 0.05f, 0.30f, 0.30f, 0.55f}, Region{"right", 0.70f, 0.30f, 0.95f, 0.55f}}) {
        const Blocks even = blocks(px, w, h, r.x0, r.y0, r.x1, r.y1, false);
        const Blocks odd = blocks(px, w, h, r.x0, r.y0, r.x1, r.y1, true);
        EXPECT_GT(even.count, 1000) << r.name;
        EXPECT_EQ(even.mixed, 0) << r.name;
        EXPECT_GT(odd.mixed, 10) << r.name;
        const Patch ground = average(px, w, h, (r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        EXPECT_GT(ground.g, ground.r + 20) << r.name;
        EXPECT_GT(ground.g, ground.b + 40) << r.name;
    }
    stbi_image_free(px);
}

/// Pixels of the rect [x0, x1) × [y0, y1) (fractions of the picture) where the two pictures differ
/// by more than 40 in a channel.
int differing(const unsigned char* a, const unsigned char* b, int w, int h, float x0, float y0, float x1, float y1) {
    int n = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(h)); y < static_cast<int>(y1 * static_cast<float>(h)); ++y)
        for (int x = static_cast<int>(x0 * static_cast<float>(w)); x < static_cast<int>(x1 * static_cast<float>(w)); ++x) {
            const size_t i = (static_cast<size_t>(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c)
                if (std::abs(a[i + c] - b[i + c]) > 40) {
                    ++n;
                    break;
                }
        }
    return n;
}

TEST(ScreenshotTest, AnOutlinedTextIsDrawnAgainWhenItsStringChanges) {
    // Outlined texts are drawn from a texture made once; a new string must show at once, and the
    // old one again when it comes back.
    TempFiles tempFile;
    const std::string script = tempFile("label.txt");
    const std::string shots[3] = {tempFile("label0.png"), tempFile("label1.png"), tempFile("label2.png")};
    for (const std::string& s : shots) std::remove(s.c_str());
    const std::string label = "StartMenu/StartScreen/StartButton/Label";
    std::ofstream(script) << "frames 5\nscreenshot \"" << shots[0] << "\"\nset " << label << " Text.text W\nframes 2\n"
                          << "screenshot \"" << shots[1] << "\"\nset " << label << " Text.text Start\nframes 2\n"
                          << "screenshot \"" << shots[2] << "\"\n";
    if (!runInWindow(script, "", "/dev/null")) GTEST_SKIP() << "neither Xvfb nor SDL's offscreen driver could open a GL window";
    unsigned char* px[3] = {};
    int w = 0, h = 0, ch = 0;
    for (int i = 0; i < 3; ++i) {
        px[i] = stbi_load(shots[i].c_str(), &w, &h, &ch, 3);
        ASSERT_TRUE(px[i]) << "no screenshot at " << shots[i];
    }
    // The start button's face.
    const float x0 = 0.37f, y0 = 0.60f, x1 = 0.63f, y1 = 0.71f;
    EXPECT_GT(differing(px[0], px[1], w, h, x0, y0, x1, y1), 200);
    EXPECT_LT(differing(px[0], px[2], w, h, x0, y0, x1, y1), 20);
    for (unsigned char* p : px) stbi_image_free(p);
}

TEST(ScreenshotTest, TheRendererCountsItsDrawsAndTheOverlayShowsThem) {
    // The start screen at the richest level, circling above the whole land with its grass: a
    // draw for each of the land's pieces and grass cells made it over 600 draws a frame.
    TempFiles tempFile;
    const std::string script = tempFile("stats.txt"), out = tempFile("stats.out");
    const std::string shots[2] = {tempFile("stats0.png"), tempFile("stats1.png")};
    for (const std::string& s : shots) std::remove(s.c_str());
    std::ofstream(script) << "frames 3\nprint Graphics\nscreenshot \"" << shots[0] << "\"\n";
    if (!runInWindow(script, "--quality 5 >\"" + out + "\"", "/dev/null"))
        GTEST_SKIP() << "neither Xvfb nor SDL's offscreen driver could open a GL window";
    std::ifstream in(out);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    int level = -1, expensive = -1, draws = -1;
    long long triangles = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "{\"level\":%d,\"expensiveLevel\":%d,\"drawCalls\":%d,\"triangles\":%lld}", &level,
                          &expensive, &draws, &triangles),
              4)
        << line;
    EXPECT_EQ(level, 5);
    EXPECT_GT(draws, 10);
    EXPECT_LE(draws, 200);
    EXPECT_GT(triangles, 20000);   // the land, the scenery and the castle at least

    // With --stats the overlay's dark box is at the left edge half way down, and only there.
    const std::string statsScript = tempFile("stats2.txt");
    std::ofstream(statsScript) << "frames 3\nscreenshot \"" << shots[1] << "\"\n";
    if (!runInWindow(statsScript, "--quality 5 --stats", "/dev/null")) GTEST_SKIP() << "no GL window the second time";
    unsigned char* px[2] = {};
    int w = 0, h = 0, ch = 0;
    for (int i = 0; i < 2; ++i) {
        px[i] = stbi_load(shots[i].c_str(), &w, &h, &ch, 3);
        ASSERT_TRUE(px[i]) << "no screenshot at " << shots[i];
    }
    EXPECT_GT(differing(px[0], px[1], w, h, 0.02f, 0.45f, 0.25f, 0.55f), 1000);
    EXPECT_EQ(differing(px[0], px[1], w, h, 0.5f, 0.3f, 1.0f, 1.0f), 0);
    for (unsigned char* p : px) stbi_image_free(p);
}

}  // namespace
