#pragma once
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlApi.h"

namespace bk {

/// GPU copies of meshes (position, normal, colour interleaved), made on first draw and dropped
/// once the mesh itself is gone.
class GlMeshCache {
public:
    struct Gpu {
        std::weak_ptr<const Mesh> mesh;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The GPU copy of a mesh (uploaded now if new).
    const Gpu& get(const MeshPtr& mesh);
    /// Frees copies of meshes nobody holds any more.
    void collect();
    size_t size() const { return entries_.size(); }

private:
    static void release(Gpu& g);
    std::unordered_map<const Mesh*, Gpu> entries_;
};

}  // namespace bk
