#pragma once
#include <span>

namespace bk {

class GameObject;
class Scene;

/// One shipped asset as the Credits panel names it: a row of ASSETS.md.
struct AssetCredit {
    const char* section;   ///< "Sound effects", "Music", "Fonts", "Icons", ...
    const char* name;      ///< the file (or the icon's name in the atlas)
    const char* origin;    ///< where it came from and what was done to it
    const char* author;
    const char* licence;   ///< as ASSETS.md writes it ("CC-BY 3.0")
};

/// Every row of ASSETS.md's asset tables, in its order; made from it at build time.
std::span<const AssetCredit> assetCredits();

/// Builds the credits panel beside the options panel (under the same canvas), with the options
/// panel's Credits button that opens it and its own Back button; returns the panel.
GameObject& buildCreditsPanel(Scene& scene, GameObject& options);

}  // namespace bk
