#pragma once
#include "platform/core/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Template.h"

namespace bk {

/// "DestroyedWall<level>": the rubble a collapsed wall section leaves, laid out over the box
/// (in the model's own axes) that the standing model of that level filled: splintered stakes
/// for the palisade of level 1, heaps of stone blocks for the stone levels.
Template collapsedWallTemplate(int level, Vector3 boundsMin, Vector3 boundsMax);

/// Paved ground in front of a level-4 wall section: flagstones over a box of this length (along
/// local x) and depth (along local z), just above the terrain.
MeshPtr stoneGroundMesh(float length, float depth);

/// A flat quad one unit wide and one high, centred on its origin and seen from both sides: the
/// wall sections' health bar, whose x scale is the health.
MeshPtr healthBarMesh();

}  // namespace bk
