#include "platform/app/GameSetup.h"

#include "platform/app/Common.h"
#include "platform/physics/Physics.h"
#include "platform/engine/Engine.h"
#include "platform/storage/FileSettings.h"

namespace bk {

void setUpGame(Engine& engine, const AppOptions& options, GameServices& out, const SceneBuilder& build) {
    attachTerminalLog(engine.log(), options.debugLog, options.debugFilter);
    // Without a file of their own, headless runs keep settings in memory and leave the player's alone.
    out.settings = options.headless && options.settingsFile.empty() ? std::make_unique<MemorySettings>()
                                                                    : openSettings(options.settingsFile, engine.log());
    engine.setSettings(out.settings.get());
    engine.setAds(&out.ads);
    installPhysics(engine, makeBulletWorld());
    build(engine);
    if (options.quality >= 0) engine.services().quality.setLevel(options.quality);
}

}  // namespace bk
