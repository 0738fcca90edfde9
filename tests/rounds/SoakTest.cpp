// The bot plays game after game in the whole castle scene, as --autoplay does: rounds, the prize
// wheel, new games. The scene must not grow: what a round leaves (arrows, anchors, spent effects,
// dead bodies, rubble) goes. After the first ten minutes of game time, the objects at round starts
// and the resident memory stay within 10 % of what they were then. BOWKEEP_SOAK_MINUTES sets the
// game minutes played (30 by default; `make soak` plays 300 in the release build, `make soak-long`
// 600, `make soak-asan` 60 under the sanitizers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/CastleScene.h"
#include "game/rounds/AutoPlayer.h"
#include "game/rounds/SpawnController.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

double soakMinutes() {
    const char* s = std::getenv("BOWKEEP_SOAK_MINUTES");
    const double n = s ? std::atof(s) : 0;
    return n > 0 ? n : 30;
}

/// The resident memory of this process in KiB (0 where /proc is not there).
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

TEST(Soak, TheBotPlaysOnAndTheSceneAndMemoryStayBounded) {
    // A frame time of 1/30 s plays the game minutes twice as fast as 1/60 with the same rules.
    test::TestWorld w(7, 1.0f / 30.0f);
    w.buildCastle(SceneOptions{.autoplay = true});
    const double minutes = soakMinutes();
    GameObject* spawner = w.scene().findPath("Spawner");
    ASSERT_TRUE(spawner);
    auto* controller = spawner->getComponent<SpawnController>();
    GameObject* spin = w.scene().findPath("Screens/SpinScreen");
    ASSERT_TRUE(spin);

    constexpr double kSettleMinutes = 10;   // the game's caches and pools have filled by then
    // What a round start finds varies with how the last round ended (a dragon's flames still
    // burning, a catapult's stones); the middle of a run of round starts does not.
    const size_t kWindow = minutes >= 100 ? 25 : 5;
    const long frames = static_cast<long>(minutes * 60 / w.dt);
    const long settled = static_cast<long>(std::min(kSettleMinutes, minutes / 2) * 60 / w.dt);
    w.frame();
    const size_t atStart = w.scene().objects().size();
    size_t peak = atStart, baseObjects = 0, mostObjects = 0;
    long baseMemory = 0, mostMemory = 0;
    std::vector<size_t> window;
    int lastRound = controller->GetRound(), gamesLost = 0, played = 0, windows = 0;
    bool wheelShown = false;
    for (long f = 0; f < frames; ++f) {
        w.frame();
        peak = std::max(peak, w.scene().objects().size());
        if (spin->activeSelf() && !wheelShown) ++gamesLost;
        wheelShown = spin->activeSelf();
        const int round = controller->GetRound();
        const bool started = round > lastRound;   // a continue lowers the counter instead
        lastRound = round;
        if (!started) continue;
        ++played;
        if (f < settled) continue;
        if (baseMemory == 0) baseMemory = residentKiB();
        mostMemory = std::max(mostMemory, residentKiB());
        window.push_back(w.scene().objects().size());
        if (window.size() < kWindow) continue;
        std::nth_element(window.begin(), window.begin() + kWindow / 2, window.end());
        const size_t middle = window[kWindow / 2];
        window.clear();
        ++windows;
        if (baseObjects == 0) {
            baseObjects = middle;
            std::printf("after %.0f game minutes: %zu objects at the middle round start of %zu, %ld KiB resident\n",
                        static_cast<double>(f) * w.dt / 60, middle, kWindow, baseMemory);
        }
        mostObjects = std::max(mostObjects, middle);
    }
    std::printf("%.0f game minutes, %d rounds played, %d games lost: at most %zu objects at the middle round start "
                "of %zu (%zu after settling), at most %ld KiB resident (%ld after settling)\n",
                minutes, played, gamesLost, mostObjects, kWindow, baseObjects, mostMemory, baseMemory);
    if (std::getenv("BOWKEEP_SOAK_LIST")) {
        std::map<std::string, int> names;
        for (GameObject* g : w.scene().objects()) ++names[g->name()];
        for (auto& [n, c] : names)
            if (c > 3) std::printf("%5d %s\n", c, n.c_str());
    }
    auto* bot = w.scene().findPath("AutoPlayer")->getComponent<AutoPlayer>();
    EXPECT_GT(played, 2) << "the bot played only " << played << " rounds";
    EXPECT_GT(bot->shots, 10 * played);
    ASSERT_GT(windows, 0) << "too few rounds after the first game minutes";
    EXPECT_LE(static_cast<double>(mostObjects), 1.1 * static_cast<double>(baseObjects));
    EXPECT_LT(peak, atStart + 2500) << "the most objects in any frame of a round";
    if (baseMemory > 0) {
        EXPECT_LE(static_cast<double>(mostMemory), 1.1 * static_cast<double>(baseMemory));
    }
}

}  // namespace
}  // namespace bk
