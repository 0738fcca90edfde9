#pragma once
#include <string>

namespace bk {

/// The folder the game's sounds, music, fonts and icons are read from: $BOWKEEP_ASSETS when set,
/// else assets/ beside the executable's project tree, else the source tree it was built from.
const std::string& assetDir();
/// A file below the asset folder ("sounds/click.ogg").
std::string assetPath(const std::string& relative);

}  // namespace bk
