// The bowkeep program: reads the command line, then runs the game in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Flags.h"
#include "content/CastleScene.h"
#include "platform/app/App.h"
#include "platform/core/Paths.h"

// Turns the parsed options into one run of the castle scene and its exit status. Command line and
// script come first and end with 2 when unusable, then the assets, whose absence gives 1.
// Otherwise the chosen runner's result is returned.
int main(int argc, char** argv) {
    bk::AppOptions options;
    switch (bk::parseFlags(argc, argv, options)) {
        case bk::ParsedFlags::Exit: return 0;
        case bk::ParsedFlags::Bad: return 2;
        case bk::ParsedFlags::Run: break;
    }
    if (bk::readScriptFile(options) == bk::ParsedFlags::Bad) return 2;
    if (bk::assetDir().empty()) {
        std::fprintf(stderr, "bowkeep: error: cannot find the game's assets; looked in %s. "
                             "Set BOWKEEP_ASSETS to the folder that holds them.\n", bk::assetSearchDescription().c_str());
        return 1;
    }
    // Both lambdas capture this by reference, so it has to outlive the run.
    const bk::SceneOptions scene{.debugKeys = options.debugKeys, .autoplay = options.autoplay};
    // Tested ahead of the #ifdef, so headless runs also work in a build without a window.
    if (options.headless) return bk::runHeadless(options, [&](bk::Engine& e) { bk::buildCastleScene(e, scene); });
#ifdef BOWKEEP_HAS_DESKTOP
    return bk::runDesktop(options, [&](bk::Engine& e) { bk::buildCastleScene(e, scene); });
#else
    std::fputs("bowkeep: this build has no windowed backend; run with --headless --script FILE (or --frames N)\n", stderr);
    return 2;
#endif
}
