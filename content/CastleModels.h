#pragma once
#include <vector>

#include "platform/render/Mesh.h"

namespace bk {

/// Heights and meshes of the land round the castle. The ground is flat round the castle,
/// rolls into gentle hills further out, and a river winds past beyond the up side.
namespace castle_land {
constexpr float kHalfSize = 720;     ///< the land spans ±kHalfSize on x and z
constexpr float kWaterLevel = -0.8f; ///< the river's surface
/// Ground height at a point.
float height(float x, float z);
/// How far a point is from the river's middle line.
float riverDistance(float x, float z);
/// The ground as flat-shaded triangles (also its collider).
MeshPtr groundMesh();
/// The river's surface, a strip along its middle line.
MeshPtr riverMesh();
/// A small tuft of grass with a flower, drawn at every detail position.
MeshPtr grassTuft();
/// A few thousand grass and flower spots on open ground (not in the river or on the castle).
std::vector<Vector3> detailPositions();
/// Pine and round trees and rocks round the castle, merged into one mesh.
MeshPtr sceneryMesh();
/// A big mesh cut into square pieces of `size` on x and z (each triangle goes to the square its
/// middle is in), so that the renderer can leave out the pieces out of view.
std::vector<MeshPtr> squarePieces(const Mesh& mesh, float size);
}  // namespace castle_land

/// The tower at the origin: a round keep with a crenellated top floor at about y = 34 and
/// four corner turrets with cone roofs reaching y ≈ 42, so the aiming pivot at (0, 44, 0) has
/// a clear view of the walls below.
MeshPtr towerMesh();

/// One level of a wall section, built along local x (length units), facing local +z (outwards),
/// standing on y = 0. Level 1 is a wooden palisade, 2 a stone wall, 3 a higher stone wall with
/// towers, 4 fortified on a stone base.
MeshPtr wallLevelMesh(int level, float length);
/// Height and thickness of a wall level (for its collider).
float wallLevelHeight(int level);
float wallLevelThickness(int level);

}  // namespace bk
