#pragma once
#include <string>
#include <vector>

namespace bk {

/// The folders that may hold the game's sounds, music, fonts and icons, in the order they are
/// tried: `../share/bowkeep` beside the executable (an installed game), `assets` beside it (a
/// build, which links the source tree's assets/ there), then `env` ($BOWKEEP_ASSETS, when set
/// and not empty). `exeDir` is the executable's folder; empty when it cannot be known.
std::vector<std::string> assetCandidates(const std::string& exeDir, const char* env);
/// True when `dir` holds the game's assets (it has a sounds/ folder).
bool holdsAssets(const std::string& dir);
/// The first of assetCandidates() for this process that holds the assets; empty when none does.
const std::string& assetDir();
/// Where assetDir() looked, for the message when it found nothing ("A, B (BOWKEEP_ASSETS not set)").
std::string assetSearchDescription();
/// A file below the asset folder ("sounds/click.ogg"); empty when there is no asset folder.
std::string assetPath(const std::string& relative);

}  // namespace bk
