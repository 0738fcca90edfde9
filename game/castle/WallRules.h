#pragma once
#include "platform/core/Color.h"

namespace bk {

/// Full health of a wall section at an upgrade level: 25 per level (a repair gives this).
float wallFullHealth(int level);

/// Which of the four level models shows after an upgrade from `from`: 2, 3 or 4 for levels 1
/// to 3; 0 when the models stay as they are (level 4 and beyond).
int wallModelAfterUpgrade(int from);

/// One frame of a health bar fading from red back to green: red falls and green rises by
/// 3 × frame time, unclamped; a green bar stays as it is.
Color barFade(Color c, float dt);

}  // namespace bk
