// The real program, killed with SIGKILL at random moments from its start (while it recovers a
// damaged settings file) through a few saves, loses nothing: the next start reads every value the
// killed game read or saved, the damaged text is kept under a name of its own, and no temporary
// file is left. BOWKEEP_KILLS sets how many kills (a short run by default; `make kill-test` makes
// hundreds).
#include <gtest/gtest.h>
#include <fcntl.h>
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
#include <string>

#include "tests/support/KillCheck.h"

namespace {

namespace fs = std::filesystem;

using namespace bk::killcheck;

constexpr int kSaves = 10;

/// Starts the program on the settings file with a script that saves a few more coins, one a frame.
pid_t startGame(const std::string& program, const std::string& settings, const std::string& script) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(program.c_str(), program.c_str(), "--headless", "--settings", settings.c_str(), "--script", script.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

TEST(KillTest, TheGameKilledAtRandomMomentsOfItsStartLosesNothing) {
    const std::string program = BOWKEEP_PROGRAM;
    std::string tmpl = (fs::temp_directory_path() / "bowkeep-kill-program-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl, home = dir / "home";
    const std::string path = (home / "settings.json").string(), script = (dir / "save.txt").string();
    {
        std::ofstream s(script);
        for (int i = 1; i <= kSaves; ++i) s << "setting coins " << kCoins + i << "\nframes 1\n";
    }
    auto fresh = [&] {
        fs::remove_all(home);
        fs::create_directories(home);
        std::ofstream(path, std::ios::binary) << kDamaged;
    };

    // Kills land from the start to a little after a whole run, so every step is hit; half of them
    // around the moment the damaged file gets its second name, where the recovery runs (the
    // shortest of a few runs, as a busy machine makes some slower).
    long long run = 0, recovered = 0;
    for (int i = 0; i < 5; ++i) {
        fresh();
        auto t0 = std::chrono::steady_clock::now();
        auto since = [&] {
            return static_cast<long long>(
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count());
        };
        pid_t pid = startGame(program, path, script);
        int status = 0;
        long long seen = 0;
        while (waitpid(pid, &status, WNOHANG) == 0)
            if (seen == 0 && fs::exists(path + ".damaged")) seen = since();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        run = i == 0 ? since() : std::min(run, since());
        if (seen > 0) recovered = recovered == 0 ? seen : std::min(recovered, seen);
    }
    ASSERT_GT(recovered, 0) << "the program never recovered the damaged file";
    std::mt19937 rng(20270105);
    std::uniform_int_distribution<long long> early(recovered / 2, recovered + recovered / 2), any(0, run + run / 4);

    const int n = kills(30);
    int exited = 0;
    for (int k = 0; k < n; ++k) {
        fresh();
        const long long wait = k % 2 ? early(rng) : any(rng);
        pid_t pid = startGame(program, path, script);
        usleep(static_cast<useconds_t>(wait));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) ++exited;

        SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(wait) + " us");
        int coins = 0;
        ASSERT_NO_FATAL_FAILURE(expectNothingLost(home, path, kSaves, coins));
    }
    std::printf("%d kills of the program (a run takes %lld us, the recovery about %lld): %d after it had finished\n", n,
                run, recovered, exited);
    fs::remove_all(dir);
}

}  // namespace
