#pragma once
#include "platform/core/Vector3.h"

namespace bk {

class Scene;

/// An active, interactable button or slider lies under the point (pixels of a w × h screen).
/// The windowed backends ask before a click captures the mouse for aiming.
bool overUi(const Scene& scene, Vector2 p, int w, int h);

}  // namespace bk
