/*
 * Reads each choice from the settings anew at every call, with a fallback for missing or unusable
 * values, so a stored change counts from the next call on.
 */
#include "game/settings/PlayerChoices.h"

#include <cmath>

#include "platform/storage/Settings.h"

namespace bk::choice {

namespace {
/// A stored yes/no choice: 1 yes, 0 no; anything else, or nothing, is the fallback.
bool yesNo(const Settings& s, const char* key, bool fallback) {
    if (!s.hasKey(key)) return fallback;
    const int v = s.getInt(key);
    return v == 1 ? true : v == 0 ? false : fallback;
}
}  // namespace

bool aimByDrag(const Settings& s, bool gyroscopePresent) { return yesNo(s, kAimByDrag, !gyroscopePresent); }

float dragSensitivity(const Settings& s) {
    if (!s.hasKey(kDragSensitivity)) return kDefaultDragSensitivity;
    const float v = s.getFloat(kDragSensitivity);
    // NaN, infinity, zero and negatives give 120, as does 3601; 3600 itself is kept.
    return std::isfinite(v) && v > 0 && v <= 3600 ? v : kDefaultDragSensitivity;
}

bool vibrationOn(const Settings& s, bool handheld) { return yesNo(s, kVibration, handheld); }

bool reduceMotion(const Settings& s) { return yesNo(s, kReduceMotion, false); }

void store(Settings& s, const char* key, bool on) { s.setInt(key, on ? 1 : 0); }

void buzz(Haptics& haptics, const Settings& s, Vibration v) {
    // The handheld flag decides only without a stored 0 or 1: a stored 1 asks even a device that
    // is not handheld.
    if (vibrationOn(s, haptics.handheld)) haptics.vibrate(v);
}

}  // namespace bk::choice
