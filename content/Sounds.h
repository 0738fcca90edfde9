#pragma once
#include <string>

#include "platform/audio/Audio.h"

namespace bk {

class Log;

/// A sound effect from assets/sounds/NAME.ogg, decoded once and shared. A missing or damaged
/// file logs one warning and gives a silent clip of one second, so the game runs on.
ClipPtr soundClip(const std::string& name, Log& log);
/// A music track from assets/music/NAME.ogg, streamed by the backend.
ClipPtr musicClip(const std::string& name, Log& log);

}  // namespace bk
