#pragma once
#include "platform/app/App.h"

namespace bk {

/// Runs the game in the browser page: mounts the settings' IndexedDB folder, reads it, then
/// starts the frame loop on the page's canvas. Returns at once; the page's animation frames
/// drive the game from then on.
void runWeb(const AppOptions& options, SceneBuilder build);

}  // namespace bk
