#include <fstream>
#include <iostream>
#include <memory>

#include "platform/ads/AdService.h"
#include "platform/app/App.h"
#include "platform/app/Common.h"
#include "platform/scene/Engine.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/FileSettings.h"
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
    attachTerminalLog(engine.log(), options.debugLog, options.debugFilter);
    // Without a file of their own, headless runs keep settings in memory and leave the player's alone.
    std::unique_ptr<Settings> settings = options.settingsFile.empty()
                                             ? std::make_unique<MemorySettings>()
                                             : openSettings(options.settingsFile, engine.log());
    OfflineAds ads;
    engine.setSettings(settings.get());
    engine.setAds(&ads);
    build(engine);
    // After the scene, which starts at the stored level: the flag overrides it.
    if (options.quality >= 0) engine.services().quality.setLevel(options.quality);

    int status = 0;
    if (script.is_open()) {
        ScriptRunner runner(engine, options.dt, std::cout, std::cerr);
        status = runner.run(script, options.script);
    } else {
        for (int i = 0; i < options.frames && !engine.quitRequested(); ++i) engine.frame(options.dt);
    }
    // Operations a script calls after its last frame may still have changed something.
    settings->commit();
    return status;
}

}  // namespace bk
