#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlApi.h"

namespace bk {

/// GPU copies of meshes (position, normal, colour interleaved), made on first draw and dropped
/// once the mesh itself is gone. Meshes with the same contents (every instance of a template
/// builds its own) share one copy, so that their objects can be drawn together.
class GlMeshCache {
public:
    /// One mesh's GPU copy.
    struct Gpu {
        /// The mesh it was made from; the copy goes once that is gone.
        std::weak_ptr<const Mesh> mesh;
        /// Its vertex array, vertex buffer and index buffer.
        GLuint vao = 0, vbo = 0, ibo = 0;
        /// Its indices, three a triangle.
        GLsizei count = 0;
        /// A hash of its contents, by which equal meshes share a copy.
        uint64_t hash = 0;
    };
    GlMeshCache() = default;
    /// Frees every copy.
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The GPU copy of a mesh (uploaded now if new).
    const Gpu& get(const MeshPtr& mesh);
    /// The k-th vertex array over the copy whose first is `vao` (made on first use; 0 is `vao`
    /// itself): a frame draws each kind of batch of a mesh (lit or not, mirrored or not, outline)
    /// through its own, whose instance attributes then keep pointing at it from frame to frame.
    GLuint vaoFor(GLuint vao, size_t k);
    /// Frees copies of meshes nobody holds any more.
    void collect();
    /// How many meshes have a copy.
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
    /// Deletes the vertex arrays vaoFor made over the copy whose first is `vao`.
    void releaseMore(GLuint vao);
    friend class GlStaticPool;
    /// A mesh's vertices as the vertex arrays read them (position, normal, colour).
    static void vertexData(const Mesh& m, std::vector<float>& out);
    /// Points the bound vertex array at the bound buffer's vertices and enables its instance data.
    static void setAttributes();
    std::unordered_map<const Mesh*, Gpu> entries_;
    std::unordered_multimap<uint64_t, Shared> shared_;
    /// A copy's buffers (by its first vertex array) and the vertex arrays vaoFor made over them.
    struct More {
        GLuint vbo = 0, ibo = 0;
        std::vector<GLuint> vaos;   ///< vaoFor(vao, 1), vaoFor(vao, 2), ...
    };
    std::unordered_map<GLuint, More> more_;
};

/// The meshes of static renderers in one vertex and index buffer, each a range of indices: those
/// next to each other in the buffer and drawn alike go out in one draw. Built again, whole, when a
/// static mesh comes that it lacks (the land and the scenery come together as the scene is made).
class GlStaticPool {
public:
    /// Where a mesh's indices are in the buffer.
    struct Range {
        /// The index of its first index in the buffer.
        size_t first = 0;
        /// Its indices, three a triangle.
        GLsizei count = 0;
    };
    GlStaticPool() = default;
    /// Frees the buffers.
    ~GlStaticPool() { release(); }
    GlStaticPool(const GlStaticPool&) = delete;
    GlStaticPool& operator=(const GlStaticPool&) = delete;

    /// The range of a mesh in the pool, or null when it is not in it.
    const Range* find(const Mesh* mesh) const;
    /// Uploads `meshes` (those already in the pool and still held first, then the rest, each
    /// once) as the pool's new contents.
    void rebuild(const std::vector<MeshPtr>& meshes);
    /// The pool's vertex array (0 before the first rebuild).
    GLuint vao() const { return vao_; }
    /// The k-th of the pool's vertex arrays, all over the same buffers (made on first use; 0 is
    /// vao()): a frame's k-th static instance is drawn through the k-th, whose instance attributes
    /// then keep pointing at it from frame to frame. Past kVaos they share the first.
    GLuint vao(size_t k);
    /// The most vertex arrays vao(k) makes.
    static constexpr size_t kVaos = 64;

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        Range range;
    };
    void release();
    std::unordered_map<const Mesh*, Entry> entries_;
    std::vector<const Mesh*> order_;   ///< the meshes in the buffer's order
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<GLuint> more_;   ///< vao(1), vao(2), ...
};

}  // namespace bk
