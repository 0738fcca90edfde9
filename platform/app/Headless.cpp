#include <iostream>
#include <sstream>

#include "platform/app/App.h"
#include "platform/app/GameSetup.h"

namespace bk {

int runHeadless(const AppOptions& options, const SceneBuilder& build) {
    // The program reads the script while it checks the flags (scriptText).
    std::istringstream script(options.scriptText);

    GameRun game(options);
    game.setUp(build);
    BackendPort& port = game.port();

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
