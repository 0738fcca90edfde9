/*
 * Turns stored numbers into valid levels, levels into names, and a mean frame rate into a yes or
 * no.
 */
#include "game/settings/QualityRules.h"

namespace bk {

int qualityLevelOf(int stored) { return stored >= 0 && stored <= 4 ? stored : 5; }

const char* qualityName(int level) {
    static const char* const kNames[6] = {"Low", "Medium/Low", "Medium", "Medium/High", "High", "Ultra"};
    // The clamp keeps the index within the six names, so -1 reads "Low" and 9 reads "Ultra".
    return kNames[level < 0 ? 0 : level > 5 ? 5 : level];
}

// The limit is 59.5: a mean of 59.94 passes and 59.4 does not.
bool holdsFrameRate(float meanFramesPerSecond) { return meanFramesPerSecond >= kWantedFrameRate - 0.5f; }

}  // namespace bk
