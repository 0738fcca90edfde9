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
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;   ///< three per triangle
    Vector3 boundsMin{}, boundsMax{};

    size_t triangleCount() const { return indices.size() / 3; }
    void computeBounds();
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace bk
