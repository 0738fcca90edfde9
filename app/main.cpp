// The bowkeep program: reads the command line, then runs the game in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Flags.h"
#include "content/CastleScene.h"
#include "platform/app/App.h"
#include "platform/core/Paths.h"

int main(int argc, char** argv) {
    bk::AppOptions options;
    switch (bk::parseFlags(argc, argv, options)) {
        case bk::ParsedFlags::Exit: return 0;
        case bk::ParsedFlags::Bad: return 2;
        case bk::ParsedFlags::Run: break;
    }
    if (std::error_code ec; !std::filesystem::is_directory(bk::assetDir(), ec))
        std::fprintf(stderr, "bowkeep: warning: no game assets at %s (set BOWKEEP_ASSETS to their folder); "
                             "the game runs without sounds, music, fonts and icons\n", bk::assetDir().c_str());
    const bk::SceneOptions scene{.debugKeys = options.debugKeys, .autoplay = options.autoplay};
    if (options.headless) return bk::runHeadless(options, [&](bk::Engine& e) { bk::buildCastleScene(e, scene); });
#ifdef BOWKEEP_HAS_DESKTOP
    return bk::runDesktop(options, [&](bk::Engine& e) { bk::buildCastleScene(e, scene); });
#else
    std::fputs("bowkeep: this build has no windowed backend; run with --headless --script FILE (or --frames N)\n", stderr);
    return 2;
#endif
}
