#pragma once

namespace bk {

/// The graphics level a stored "Quality" selects: 0 to 4 as they are, any other value 5.
int qualityLevelOf(int stored);

/// The name the quality selector shows for a level: "Low", "Medium/Low", "Medium",
/// "Medium/High", "High" or "Ultra" (any level above 4 is "Ultra", below 0 "Low").
const char* qualityName(int level);

/// The frame rate the watchdog wants, in frames per second.
constexpr float kWantedFrameRate = 60;

/// True when a mean frame rate holds the wanted 60 frames a second. Half a frame a second is
/// forgiven: a display refreshing at 59.94 Hz, or a frame time of 1/60 s in float (whose
/// inverse reads 59.999996), holds its full rate and must not cost the player quality.
bool holdsFrameRate(float meanFramesPerSecond);

}  // namespace bk
