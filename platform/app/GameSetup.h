#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/ads/OfflineAds.h"
#include "platform/app/App.h"
#include "platform/engine/Backend.h"
#include "platform/storage/Settings.h"

namespace bk {

/// What a backend keeps alive beside its engine for as long as the game runs.
struct GameServices {
    /// The stored settings: a file of the player's, or memory for a headless run.
    std::unique_ptr<Settings> settings;
    /// The ad service: the built-in offline provider.
    OfflineAds ads;
};

/// One run of the game, the composition root every backend shares: it owns the engine and its
/// services and hands the backend only the port. Set up the same way for every backend, so that
/// headless and windowed runs cannot drift apart.
class GameRun {
public:
    /// An engine seeded from the options; nothing is built until setUp().
    explicit GameRun(const AppOptions& options);
    /// Takes the engine down with its scene, then the services the scene used.
    ~GameRun();

    /// The terminal log, the stored settings (the file of --settings, else the user's data
    /// folder; headless runs without --settings keep them in memory), the ad service, the physics
    /// world, the scene, and the graphics level of --quality (after the scene, which starts at the
    /// stored level). May run on a thread of its own while the backend opens its window.
    void setUp(const SceneBuilder& build);
    /// What the backend drives the game through.
    BackendPort& port() { return port_; }

    /// Runs the script lines of `in` (named `name` in messages) against the game; prints to `out`,
    /// reports failures to `err`, and returns the exit status. `frame` runs each frame (the
    /// window also draws and polls), by default a frame of the options' --dt; `screenshot` writes
    /// the last drawn frame (window only).
    int runScript(std::istream& in, const std::string& name, std::ostream& out, std::ostream& err,
                  std::function<void()> frame = {}, std::function<bool(const std::string&)> screenshot = {});

private:
    const AppOptions& options_;
    std::unique_ptr<Engine> engine_;
    GameServices services_;
    BackendPort port_;
};

}  // namespace bk
