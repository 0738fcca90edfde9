/*
 * Turns meshes into GL buffers in two ways: one copy per distinct contents, counted by its users,
 * or many meshes packed end to end in a single pool. Both use the same ten-float vertex layout and
 * attribute setup, so the same shaders can read either. Entries are keyed by mesh address but hold
 * weak pointers, which tell a live mesh from a new one at a reused address. The calls that make
 * vertex arrays leave none bound, so a caller binds the one it wants afterwards.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <cstring>
#include <vector>

#include "platform/render/gl/GlInstances.h"

namespace bk {

GlMeshCache::~GlMeshCache() {
    if (!gl.DeleteBuffers) return;
    for (auto& [k, s] : shared_) {
        releaseMore(s.vao);
        gl.DeleteBuffers(1, &s.vbo);
        gl.DeleteBuffers(1, &s.ibo);
        gl.DeleteVertexArrays(1, &s.vao);
    }
}

void GlMeshCache::releaseMore(GLuint vao) {
    auto it = more_.find(vao);
    if (it == more_.end()) return;
    if (!it->second.vaos.empty()) gl.DeleteVertexArrays(static_cast<GLsizei>(it->second.vaos.size()), it->second.vaos.data());
    more_.erase(it);
}

// Makes the missing arrays up to k in order: asking for 3 first also makes 1 and 2. A `vao` that
// no shared copy owns is handed back as it is.
GLuint GlMeshCache::vaoFor(GLuint vao, size_t k) {
    if (k == 0) return vao;
    auto it = more_.find(vao);
    if (it == more_.end()) {
        // The copy's buffers, from its entry in shared_.
        More m;
        for (const auto& [hash, s] : shared_)
            if (s.vao == vao) m.vbo = s.vbo, m.ibo = s.ibo;
        if (!m.vbo) return vao;
        it = more_.emplace(vao, std::move(m)).first;
    }
    More& m = it->second;
    while (m.vaos.size() < k) {
        GLuint v = 0;
        gl.GenVertexArrays(1, &v);
        gl.BindVertexArray(v);
        gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
        // The index buffer binding is part of the vertex array's state, so it has to be made while
        // `v` is bound.
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        setAttributes();
        gl.BindVertexArray(0);
        m.vaos.push_back(v);
    }
    return m.vaos[k - 1];
}

// Drops one use of the copy and deletes its GL objects with the last. The entry in entries_ is
// left for the caller to erase.
void GlMeshCache::release(Gpu& g) {
    auto [from, to] = shared_.equal_range(g.hash);
    for (auto it = from; it != to; ++it) {
        // Several copies can sit under one hash, so the vertex array picks out the one this mesh
        // uses.
        if (it->second.vao != g.vao) continue;
        if (--it->second.users > 0) return;
        releaseMore(it->second.vao);
        gl.DeleteBuffers(1, &it->second.vbo);
        gl.DeleteBuffers(1, &it->second.ibo);
        gl.DeleteVertexArrays(1, &it->second.vao);
        shared_.erase(it);
        return;
    }
}

// Looks up by address first, then by contents, and uploads only when both miss. The hash is taken
// on the first call alone, so later changes to a mesh's contents are not picked up. The reference
// holds until the mesh's entry is erased.
const GlMeshCache::Gpu& GlMeshCache::get(const MeshPtr& mesh) {
    auto it = entries_.find(mesh.get());
    if (it != entries_.end()) {
        if (!it->second.mesh.expired()) return it->second;
        release(it->second);  // a new mesh at the address of a freed one
        entries_.erase(it);
    }
    Gpu g;
    g.mesh = mesh;
    const Mesh& m = *mesh;
    g.hash = m.contentHash();
    auto [from, to] = shared_.equal_range(g.hash);
    for (auto s = from; s != to; ++s) {
        auto sample = s->second.sample.lock();
        // Equal hashes do not prove equal contents, so the meshes are compared. A copy whose
        // sample is gone cannot be compared and is passed over.
        if (!sample || !sample->sameContents(m)) continue;
        ++s->second.users;
        g.vao = s->second.vao, g.vbo = s->second.vbo, g.ibo = s->second.ibo, g.count = s->second.count;
        return entries_[mesh.get()] = g;
    }
    std::vector<float> v;
    vertexData(m, v);
    gl.GenVertexArrays(1, &g.vao);
    gl.BindVertexArray(g.vao);
    gl.GenBuffers(1, &g.vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    gl.GenBuffers(1, &g.ibo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                  m.indices.data(), GL_STATIC_DRAW);
    setAttributes();
    gl.BindVertexArray(0);
    g.count = static_cast<GLsizei>(m.indices.size());
    Shared& shared = shared_.emplace(g.hash, Shared{})->second;
    shared.vao = g.vao, shared.vbo = g.vbo, shared.ibo = g.ibo, shared.count = g.count, shared.users = 1;
    shared.sample = mesh;
    return entries_[mesh.get()] = g;
}

void GlMeshCache::vertexData(const Mesh& m, std::vector<float>& v) {
    v.clear();
    v.reserve(m.positions.size() * 10);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        Vector3 p = m.positions[i];
        // A mesh with fewer normals or colours than positions gets an up normal and white for the
        // rest.
        Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::up();
        Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
}

// A vertex is 40 bytes: position at 0, normal at 12, colour at 24. The pointers take the buffer
// bound to GL_ARRAY_BUFFER at this moment, so both it and the vertex array must be bound before
// the call.
void GlMeshCache::setAttributes() {
    const GLsizei stride = 10 * sizeof(float);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    GlInstances::enable();
}

void GlMeshCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            // Must come before the erase, as it reads the hash and vertex array from the entry.
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bk

namespace bk {

// The pointer is good until the next rebuild(), which clears the entries.
const GlStaticPool::Range* GlStaticPool::find(const Mesh* mesh) const {
    auto it = entries_.find(mesh);
    // A mesh freed and another made at its address is not the one in the pool.
    if (it == entries_.end() || it->second.mesh.lock().get() != mesh) return nullptr;
    return &it->second.range;
}

// Frees the GL objects only; rebuild() clears the entries and the order itself.
void GlStaticPool::release() {
    if (!vao_ || !gl.DeleteBuffers) return;
    gl.DeleteBuffers(1, &vbo_);
    gl.DeleteBuffers(1, &ibo_);
    gl.DeleteVertexArrays(1, &vao_);
    if (!more_.empty()) gl.DeleteVertexArrays(static_cast<GLsizei>(more_.size()), more_.data());
    more_.clear();
    vao_ = vbo_ = ibo_ = 0;
}

GLuint GlStaticPool::vao(size_t k) {
    // Arrays 1 to 63 are made on demand; from 64 on the first one is returned.
    if (k == 0 || k >= kVaos || !vao_) return vao_;
    while (more_.size() < k) {
        GLuint v = 0;
        gl.GenVertexArrays(1, &v);
        gl.BindVertexArray(v);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        GlMeshCache::setAttributes();
        more_.push_back(v);
        gl.BindVertexArray(0);
    }
    return more_[k - 1];
}

void GlStaticPool::rebuild(const std::vector<MeshPtr>& meshes) {
    // The meshes kept come first in their old order, so the runs of the land stay as they were.
    std::vector<MeshPtr> all;
    // The pointers in order_ may dangle, so they serve only as keys until the lock gives back the
    // same mesh. The strong pointers in `all` then keep the meshes alive through the upload.
    for (const Mesh* m : order_)
        if (auto held = entries_.at(m).mesh.lock(); held && held.get() == m) all.push_back(std::move(held));
    for (const MeshPtr& m : meshes)
        if (!find(m.get())) all.push_back(m);
    release();
    entries_.clear();
    order_.clear();
    size_t vertices = 0, indices = 0;
    for (const MeshPtr& m : all) {
        // A new mesh listed twice in `meshes` is in `all` twice, since find() saw only the old
        // entries.
        if (entries_.count(m.get())) continue;
        entries_[m.get()] = {m, {indices, static_cast<GLsizei>(m->indices.size())}};
        order_.push_back(m.get());
        vertices += m->positions.size();
        indices += m->indices.size();
    }
    gl.GenVertexArrays(1, &vao_);
    gl.BindVertexArray(vao_);
    gl.GenBuffers(1, &vbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Reserves the full size without data, so that only one mesh's expanded vertices are in memory
    // at a time below.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices * 10 * sizeof(float)), nullptr, GL_STATIC_DRAW);
    gl.GenBuffers(1, &ibo_);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices * sizeof(uint32_t)), nullptr, GL_STATIC_DRAW);
    // One mesh at a time, its indices moved past the vertices before it.
    std::vector<float> v;
    std::vector<uint32_t> moved;
    size_t vertexAt = 0;
    for (const Mesh* m : order_) {
        GlMeshCache::vertexData(*m, v);
        gl.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertexAt * 10 * sizeof(float)),
                         static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data());
        moved.resize(m->indices.size());
        // After a mesh of 4 vertices and 6 indices, the next one's range starts at index 6 and its
        // indices 0, 1, 2 become 4, 5, 6.
        for (size_t i = 0; i < moved.size(); ++i) moved[i] = m->indices[i] + static_cast<uint32_t>(vertexAt);
        gl.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(entries_[m].range.first * sizeof(uint32_t)),
                         static_cast<GLsizeiptr>(moved.size() * sizeof(uint32_t)), moved.data());
        vertexAt += m->positions.size();
    }
    // Relies on vao_ and vbo_ still being bound from above. It also makes GlInstances forget its
    // pointers, which matters as the new array may reuse a deleted one's name.
    GlMeshCache::setAttributes();
    gl.BindVertexArray(0);
}

}  // namespace bk
