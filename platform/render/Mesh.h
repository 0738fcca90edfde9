#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace bk {

/// Triangles with per-vertex position, normal and colour (flat-shaded low-poly: each face has
/// its own vertices). Shared between renderers; never changed after it is built.
struct Mesh {
    /// Vertex positions in the model's space.
    std::vector<Vector3> positions;
    /// Vertex normals, one per position.
    std::vector<Vector3> normals;
    /// Vertex colours, one per position.
    std::vector<Color> colors;
    std::vector<uint32_t> indices;   ///< three per triangle
    /// The box round every position (computeBounds).
    Vector3 boundsMin{}, boundsMax{};

    /// Triangles in the mesh.
    size_t triangleCount() const { return indices.size() / 3; }
    /// Works out boundsMin and boundsMax from the positions.
    void computeBounds();
    /// A hash of the positions, normals, colours and indices.
    uint64_t contentHash() const;
    /// Whether the two hold the same positions, normals, colours and indices, to the bit.
    bool sameContents(const Mesh& other) const;
};

/// A built mesh, shared by its renderers and colliders.
using MeshPtr = std::shared_ptr<const Mesh>;

/// The mesh to keep for `m`: one still held somewhere with the same contents, or else `m` itself,
/// made shareable. Every enemy of a kind builds the same parts; sharing them keeps one copy of
/// each (a thousand soldiers' meshes were over 30 MB, spread between their objects).
MeshPtr shareMesh(Mesh&& m);

}  // namespace bk
