// A game killed at any moment of its start (while it recovers a damaged settings file) or of a
// save loses nothing: the next start reads every value the killed one could read or had saved,
// the damaged text is kept under a name of its own, and no temporary file is left behind.
// BOWKEEP_KILLS sets how many kills (a short run by default; `make kill-test` makes hundreds).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/FileSettings.h"
#include "tests/support/KillCheck.h"

namespace bk {
namespace {

namespace fs = std::filesystem;

using namespace killcheck;

constexpr int kSaves = 20;

/// The killed game: it starts on the damaged file, then saves a few more coins one by one.
[[noreturn]] void game(const std::string& path) {
    Log log;
    FileSettings s(path, log);
    for (int i = 1; i <= kSaves; ++i) {
        s.setInt("coins", kCoins + i);
        s.commit();
    }
    _exit(0);
}

/// Microseconds from start to exit of a game that is not killed.
long long timeOneGame(const std::string& path) {
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) game(path);
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
}

TEST(KillTest, AGameKilledAtAnyMomentOfARecoveryLosesNothing) {
    std::string tmpl = (fs::temp_directory_path() / "bowkeep-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    const std::string path = (dir / "settings.json").string();
    auto fresh = [&] {
        for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        std::ofstream(path, std::ios::binary) << kDamaged;
    };

    // Kills land from the fork to a little after a whole game's run, so every step is hit (the
    // shortest of a few runs, as a busy machine makes some slower).
    long long run = 0;
    for (int i = 0; i < 5; ++i) {
        fresh();
        const long long t = timeOneGame(path);
        run = i == 0 ? t : std::min(run, t);
    }
    std::mt19937 rng(20270104);
    std::uniform_int_distribution<long long> delay(0, run + run / 4);

    const int n = kills(60);
    int beforeAnySave = 0, exited = 0;
    for (int k = 0; k < n; ++k) {
        fresh();
        const long long wait = delay(rng);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) game(path);
        usleep(static_cast<useconds_t>(wait));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) ++exited;

        SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(wait) + " us");
        int coins = 0;
        ASSERT_NO_FATAL_FAILURE(expectNothingLost(dir, path, kSaves, coins));
        if (coins == kCoins) ++beforeAnySave;
    }
    std::printf("%d kills: %d before the first save, %d after the game had finished\n", n, beforeAnySave, exited);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace bk
