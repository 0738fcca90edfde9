#pragma once

namespace bk {

/// The keys of the game's stored settings, every one of them here (the player's comfort choices
/// of the options panel too, in choice::). Their values are the game's saved progress and choices.
namespace key {

constexpr const char* kCoins = "coins";            ///< coins kept across games, spent in the store
constexpr const char* kHighScore = "highScore";    ///< the last round finished in the best game
constexpr const char* kVolume = "volume";          ///< the music volume, 0 to 1
constexpr const char* kQuality = "Quality";        ///< the graphics level chosen in the options
/// A bow's state in the store: 0 not owned, 1 owned, 2 owned and equipped.
constexpr const char* kBowDefault = "bowDefault";
constexpr const char* kBow1 = "bow1";              ///< the DarkWood bow's state
constexpr const char* kBow2 = "bow2";              ///< the Crossbow's state
constexpr const char* kBow3 = "bow3";              ///< the Banana bow's state
constexpr const char* kBowBranch = "bowBranch";    ///< the Branch bow's state

}  // namespace key

namespace choice {

constexpr const char* kAimByDrag = "AimByDrag";              ///< 1: the finger that draws aims; 0: the phone's motion
constexpr const char* kDragSensitivity = "dragSensitivity";  ///< degrees a drag across the screen's shorter side turns
constexpr const char* kVibration = "Vibration";              ///< 1: buzz on release and on tower hits; 0: never
constexpr const char* kReduceMotion = "ReduceMotion";        ///< 1: the camera never shakes; 0: it shakes on tower hits

}  // namespace choice

}  // namespace bk
