// The command line's choice of random seed: fixed for runs that must repeat, new for a played game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Flags.h"
#include "platform/app/App.h"

namespace {

bk::AppOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "bowkeep");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    bk::AppOptions o;
    EXPECT_EQ(bk::parseFlags(static_cast<int>(argv.size()), argv.data(), o), bk::ParsedFlags::Run);
    return o;
}

TEST(FlagsTest, ScriptedAndCountedRunsKeepTheFixedSeed) {
    struct Case {
        std::vector<std::string> args;
        uint64_t seed;
    } cases[] = {
        {{"--script", "fight.txt"}, 1},
        {{"--headless", "--frames", "10"}, 1},
        {{"--frames", "3", "--screenshot", "a.png"}, 1},
        {{"--seed", "7"}, 7},
        {{"--seed", "0", "--script", "fight.txt"}, 0},
        {{"--autoplay", "--seed=12"}, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.args).seed, c.seed) << c.args[0] << " " << c.args[1];
}

TEST(FlagsTest, AGameAPlayerStartsGetsASeedOfItsOwn) {
    // Two launches with the same flags: a 64-bit seed from the system's random source repeats by
    // chance about once in 2^64 pairs.
    EXPECT_NE(parse({}).seed, parse({}).seed);
    EXPECT_NE(parse({"--autoplay", "--quality", "0"}).seed, parse({"--autoplay", "--quality", "0"}).seed);
}

}  // namespace
