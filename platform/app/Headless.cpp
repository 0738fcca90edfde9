#include <iostream>
#include <memory>
#include <sstream>

#include "platform/app/App.h"
#include "platform/app/GameSetup.h"
#include "platform/engine/Engine.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/Settings.h"

namespace bk {

int runHeadless(const AppOptions& options, const SceneBuilder& build) {
    // The program reads the script while it checks the flags (scriptText).
    std::istringstream script(options.scriptText);

    Engine engine(options.seed);
    GameServices services;
    setUpGame(engine, options, services, build);

    int status = 0;
    if (!options.script.empty()) {
        ScriptRunner runner(engine, options.dt, std::cout, std::cerr);
        status = runner.run(script, options.script);
    } else {
        for (int i = 0; i < options.frames && !engine.quitRequested(); ++i) engine.frame(options.dt);
    }
    // Operations a script calls after its last frame may still have changed something.
    services.settings->commit();
    return status;
}

}  // namespace bk
