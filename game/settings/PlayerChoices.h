#pragma once
#include "game/settings/StoredKeys.h"
#include "platform/input/Haptics.h"

namespace bk {

class Settings;

/// The player's choices of the options panel that concern comfort and control, stored as settings.
namespace choice {

// Their keys are with the other stored settings' (StoredKeys.h).

/// Degrees a drag across the whole shorter side of the screen turns the view without a stored choice.
constexpr float kDefaultDragSensitivity = 120;
/// A short buzz as the arrow leaves the bow.
constexpr Vibration kReleaseBuzz{0.025f, 0.35f};
/// A longer, stronger one when the tower is hit.
constexpr Vibration kTowerHitBuzz{0.12f, 1.0f};

/// Drag aiming: the stored choice (1 drag, 0 motion); without one (or with any other value) drag
/// exactly where no gyroscope answers.
bool aimByDrag(const Settings& s, bool gyroscopePresent);
/// The drag sensitivity: the stored one when it is a positive number up to 3600, else the default.
float dragSensitivity(const Settings& s);
/// Vibration: the stored choice; without one, on where the device is held in the hand (a phone).
bool vibrationOn(const Settings& s, bool handheld);
/// Reduce motion: the stored choice; off without one.
bool reduceMotion(const Settings& s);

/// Stores a yes/no choice as 1 or 0.
void store(Settings& s, const char* key, bool on);

/// Asks the device for the vibration when the player has vibration on.
void buzz(Haptics& haptics, const Settings& s, Vibration v);

}  // namespace choice
}  // namespace bk
