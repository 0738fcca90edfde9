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
};

/// A built mesh, shared by its renderers and colliders.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace bk
