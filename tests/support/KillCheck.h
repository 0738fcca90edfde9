// What the kill tests share: the damaged settings file a killed game starts on, and the check
// that the next start finds everything the killed one could read or had saved.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/FileSettings.h"

namespace bk::killcheck {

/// The coins in the damaged file; each save of the killed game adds one.
constexpr int kCoins = 2147483000;
/// Readable values beside one that is not: the file is damaged, and these must survive.
constexpr const char* kDamaged =
    "{\"coins\": 2147483000, \"highScore\": 321, \"bowDefault\": 2, \"bow2\": 1, \"volume\": 0.33, \"bow1\": \"owned\"}";

/// How many kills to make: BOWKEEP_KILLS when it is set to a positive number, else `fallback`.
inline int kills(int fallback) {
    const char* s = std::getenv("BOWKEEP_KILLS");
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : fallback;
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Starts a game on the settings file at `path` in `folder` after a kill: every value of the
/// damaged file is read back, the coins lie between the file's and its `saves` later saves (set
/// in `coins`), the damaged text is kept whole under a name of its own, and no temporary file is
/// left behind. Use with ASSERT_NO_FATAL_FAILURE.
inline void expectNothingLost(const std::filesystem::path& folder, const std::string& path, int saves, int& coins) {
    Log log;
    FileSettings next(path, log);
    coins = next.getInt("coins");
    ASSERT_GE(coins, kCoins) << "the coins were lost";
    ASSERT_LE(coins, kCoins + saves);
    ASSERT_EQ(next.getInt("highScore"), 321);
    ASSERT_EQ(next.getInt("bowDefault"), 2);
    ASSERT_EQ(next.getInt("bow2"), 1);
    ASSERT_EQ(next.getFloat("volume"), 0.33f);
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        ASSERT_EQ(name.find(".tmp-"), std::string::npos) << name << " is left behind";
        if (name.rfind("settings.json.damaged", 0) == 0 && readFile(e.path()) == kDamaged) kept = true;
    }
    ASSERT_TRUE(kept) << "the damaged text is gone";
}

}  // namespace bk::killcheck
