#pragma once
#include <optional>

#include "platform/core/Vector3.h"

namespace bk {

class GameObject;
struct Screen;

/// Where a tap on a UI element lands: the centre of its screen rect in 0..1 screen coordinates
/// (from the top left), or nothing when the element is not laid out on screen. Scripted runs and
/// the test world press buttons through this, as a finger down, one frame, up, one frame.
std::optional<Vector2> pressPoint(const GameObject& element, const Screen& screen);

}  // namespace bk
