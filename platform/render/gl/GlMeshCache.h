#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlApi.h"

namespace bk {

/// GPU copies of meshes (position, normal, colour interleaved), made on first draw and dropped
/// once the mesh itself is gone. Meshes with the same contents (every instance of a template
/// builds its own) share one copy, so that their objects can be drawn together.
class GlMeshCache {
public:
    struct Gpu {
        std::weak_ptr<const Mesh> mesh;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        uint64_t hash = 0;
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
    /// One GPU copy and how many meshes use it.
    struct Shared {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        int users = 0;
        std::weak_ptr<const Mesh> sample;   ///< a mesh it was made from, to compare contents with
    };
    void release(Gpu& g);
    static uint64_t hashOf(const Mesh& m);
    static bool sameContents(const Mesh& a, const Mesh& b);
    std::unordered_map<const Mesh*, Gpu> entries_;
    std::unordered_multimap<uint64_t, Shared> shared_;
};

}  // namespace bk
