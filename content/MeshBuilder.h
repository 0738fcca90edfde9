#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/render/Mesh.h"

namespace bk {

/// Builds flat-shaded low-poly meshes from primitives, one colour per face with a slight
/// per-face variation. Every primitive is placed by the builder's current pose (push/pop).
class MeshBuilder {
public:
    /// Faces vary their colour by up to ± this fraction (deterministic per face).
    explicit MeshBuilder(float variation = 0.06f);

    /// Places the following primitives: offset, rotation and scale compose with the current pose.
    MeshBuilder& push(Vector3 offset, Quaternion rotation = {}, Vector3 scale = Vector3::one());
    MeshBuilder& pop();

    /// A triangle whose front is the side cross(b − a, c − a) points to; its normal points there.
    MeshBuilder& triangle(Vector3 a, Vector3 b, Vector3 c, Color col);
    /// A quad a-b-c-d, front as for triangle(a, b, c).
    MeshBuilder& quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color col);
    /// A box centred at c; without its bottom face for models only ever seen from above.
    MeshBuilder& box(Vector3 c, Vector3 size, Color col, bool bottom = true);
    /// Which end faces a cylinder has: parts standing in the ground or inside another need none.
    enum Caps { kNoCaps = 0, kBottomCap = 1, kTopCap = 2, kBothCaps = 3 };
    /// A cylinder (or a frustum, or a cone when topRadius is 0) standing on base along +y.
    MeshBuilder& cylinder(Vector3 base, float radius, float height, int sides, Color col, float topRadius = -1,
                          int caps = kBothCaps);
    MeshBuilder& cone(Vector3 base, float radius, float height, int sides, Color col, int caps = kBottomCap) {
        return cylinder(base, radius, height, sides, col, 0, caps);
    }
    /// A low-poly sphere (rings × segments faces).
    MeshBuilder& sphere(Vector3 c, float radius, int rings, int segments, Color col);
    /// A tube swept along a path of points with a constant radius.
    MeshBuilder& tube(const std::vector<Vector3>& path, float radius, int sides, Color col);
    /// A prism: a convex or concave polygon in the xz plane (counter-clockwise seen from above),
    /// extruded from y0 to y1.
    MeshBuilder& extrude(const std::vector<Vector2>& polygon, float y0, float y1, Color col);
    /// Another built mesh, placed by the current pose.
    MeshBuilder& append(const Mesh& m);

    size_t triangleCount() const { return mesh_.indices.size() / 3; }
    /// The mesh built so far; the builder starts empty again.
    MeshPtr build();

private:
    Vector3 place(Vector3 p) const;
    Vector3 placeDir(Vector3 d) const;
    Color vary(Color c);
    struct Pose {
        Vector3 offset;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };
    std::vector<Pose> stack_;
    Mesh mesh_;
    float variation_;
    uint32_t faces_ = 0;
};

/// Gives back the spare capacity of a mesh's vectors, for a mesh that is kept.
void shrinkToFit(Mesh& m);

/// What a collider needs of a mesh: the same triangles in the same order on the same corner
/// points, each point (to the bit) kept once, without normals or colours.
MeshPtr colliderShape(const Mesh& m);

}  // namespace bk
