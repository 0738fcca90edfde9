#pragma once
#include "platform/scene/Template.h"

namespace bk {

/// The plain arrow "Arrow": tagged "Arrow", rigid body, thin capsule, trail, mesh and Stick.
Template arrowTemplate();
/// The fire arrow "FlameArrow": the plain arrow with a burning "Flame" child.
Template flameArrowTemplate();
/// The oil arrow "OilArrow": rigid body, mesh with an oil pot, RotateOilArrow, and oilSplat, which
/// leaves an oil spill where it reaches the ground.
Template oilArrowTemplate();

/// Arrow flight, worked out for the tower: the arrow leaves 10 units in front of the camera at
/// height 44 with speed impulse / kArrowMass under the world's gravity of 9.81.
inline constexpr float kArrowMass = 1.7f;

}  // namespace bk
