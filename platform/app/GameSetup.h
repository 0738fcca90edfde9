#pragma once
#include <memory>

#include "platform/ads/OfflineAds.h"
#include "platform/app/App.h"
#include "platform/storage/Settings.h"

namespace bk {


/// What a backend keeps alive beside its engine for as long as the game runs.
struct GameServices {
    std::unique_ptr<Settings> settings;
    OfflineAds ads;
};

/// Sets up an engine for a run of the game and builds its scene, the same way for every backend,
/// so that headless and windowed runs cannot drift apart: the terminal log, the stored settings
/// (the file of --settings, else the user's data folder; headless runs without --settings keep
/// them in memory), the ad service, the physics world, the scene, and the graphics level of
/// --quality (after the scene, which starts at the stored level).
void setUpGame(Engine& engine, const AppOptions& options, GameServices& out, const SceneBuilder& build);

}  // namespace bk
