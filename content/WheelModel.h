#pragma once
#include "platform/render/Mesh.h"

namespace bk {

/// The prize wheel, in the wheel's own xy plane facing -z, radius `radius`: eight sectors
/// coloured by prize (the prizes and the continue sector's heart are UI labels over the wheel,
/// kept upright). The sector of the angles (a, a + 45) lies where a turn of the wheel by those angles
/// about its z axis brings it under a pointer straight above the centre.
MeshPtr wheelMesh(float radius);
/// The pointer: a gold wedge pointing down at the rim from above.
MeshPtr wheelPointerMesh(float size);

}  // namespace bk
