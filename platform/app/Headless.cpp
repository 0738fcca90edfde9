#include <fstream>
#include <iostream>

#include "platform/app/App.h"
#include "platform/app/GameSetup.h"

namespace bk {

int runHeadless(const AppOptions& options, const SceneBuilder& build) {
    std::ifstream script;
    if (!options.script.empty())
        if (std::string why = GameRun::openScript(options.script, script); !why.empty()) {
            std::cerr << "bowkeep: cannot read the script " << options.script << ": " << why << "\n";
            return 2;
        }

    GameRun game(options);
    game.setUp(build);
    BackendPort& port = game.port();

    int status = 0;
    if (script.is_open()) {
        status = game.runScript(script, options.script, std::cout, std::cerr);
    } else {
        for (int i = 0; i < options.frames && !port.quitRequested(); ++i) port.frame(options.dt);
    }
    // Operations a script calls after its last frame may still have changed something.
    port.flushSettings();
    return status;
}

}  // namespace bk
