#pragma once
#include "platform/scene/Template.h"

namespace bk {

/// The oil spill "Oil": tagged "Oil", a flat dark pool with a trigger volume, spreading to its
/// full scale of 300 from nearly nothing. Its first child "Fire" (inactive until it burns) holds
/// "Flames", which holds "Glow": the object three first-children down, active exactly while the
/// spill burns, by which the end of a round removes burning spills.
Template oilSpillTemplate();
/// The splash where an oil arrow reaches the ground; it removes itself once played.
Template oilSplashTemplate();

}  // namespace bk
