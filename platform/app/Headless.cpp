#include <fstream>
#include <iostream>
#include <memory>

#include "platform/app/App.h"
#include "platform/app/GameSetup.h"
#include "platform/scene/Engine.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/Settings.h"

namespace bk {

int runHeadless(const AppOptions& options, const SceneBuilder& build) {
    std::ifstream script;
    if (!options.script.empty())
        if (std::string why = ScriptRunner::open(options.script, script); !why.empty()) {
            std::cerr << "bowkeep: cannot read the script " << options.script << ": " << why << "\n";
            return 2;
        }

    Engine engine(options.seed);
    // Nothing is drawn, but the UI is laid out (and pressed, and read by scripts) for this size.
    if (options.windowGiven) {
        engine.input().screen().width = options.width;
        engine.input().screen().height = options.height;
    }
    GameServices services;
    setUpGame(engine, options, services, build);

    int status = 0;
    if (script.is_open()) {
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
