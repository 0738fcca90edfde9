#include <iostream>
#include <sstream>

#include "platform/app/App.h"
#include "platform/app/GameSetup.h"

namespace bk {

int runHeadless(const AppOptions& options, const SceneBuilder& build) {
    // The program reads the script while it checks the flags (scriptText).
    std::istringstream script(options.scriptText);

    GameRun game(options);
    BackendPort& port = game.port();
    // Nothing is drawn, but the UI is laid out (and pressed, and read by scripts) for this size.
    if (options.windowGiven) {
        port.input().screen().width = options.width;
        port.input().screen().height = options.height;
    }
    game.setUp(build);

    int status = 0;
    if (!options.script.empty()) {
        status = game.runScript(script, options.script, std::cout, std::cerr);
    } else {
        for (int i = 0; i < options.frames && !port.quitRequested(); ++i) port.frame(options.dt);
    }
    // Operations a script calls after its last frame may still have changed something.
    port.flushSettings();
    return status;
}

}  // namespace bk
