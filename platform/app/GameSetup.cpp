/*
 * Assembles a game run around one engine: setUp wires log, settings, ads and physics before the
 * scene builder runs, and runScript drives the result.
 */
#include "platform/app/GameSetup.h"

#include "platform/app/Common.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/FileSettings.h"

namespace bk {

// Only a reference to the options is kept, so they must outlive the run; port_ needs engine_
// initialised first.
GameRun::GameRun(const AppOptions& options)
    : options_(options), engine_(std::make_unique<Engine>(options.seed)), port_(*engine_) {}

GameRun::~GameRun() = default;

void GameRun::setUp(const SceneBuilder& build) {
    Engine& engine = *engine_;
    attachTerminalLog(engine.log(), options_.debugLog, options_.debugFilter);
    // Without a file of their own, headless runs keep settings in memory and leave the player's alone.
    services_.settings = options_.headless && options_.settingsFile.empty() ? std::make_unique<MemorySettings>()
                                                                          : openSettings(options_.settingsFile, engine.log());
    // The engine gets a raw pointer; services_ keeps ownership.
    engine.setSettings(services_.settings.get());
    engine.setAds(&services_.ads);
    installPhysics(engine, makeBulletWorld());
    build(engine);
    // A negative level changes nothing, while 0 already counts as a request.
    if (options_.quality >= 0) engine.services().quality.setLevel(options_.quality);
}

int GameRun::runScript(std::istream& in, const std::string& name, std::ostream& out, std::ostream& err,
                       std::function<void()> frame, std::function<bool(const std::string&)> screenshot) {
    ScriptRunner runner(*engine_, options_.dt, out, err);
    // An empty callback is not passed on, so the runner keeps its own behaviour.
    if (frame) runner.setFrameRunner(std::move(frame));
    if (screenshot) runner.setScreenshotWriter(std::move(screenshot));
    return runner.run(in, name);
}

}  // namespace bk
