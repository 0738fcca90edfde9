/*
 * Uploads meshes into vertex and index buffers and lets meshes of equal contents use one set.
 * entries_ maps a mesh's address to its handles, while shared_ owns the GL objects and counts the
 * meshes using them. get looks in entries_ first, then in shared_ by content hash, and uploads
 * only when neither has a match. Entries of expired meshes give up their share through release,
 * from collect or from get.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <cstring>
#include <vector>

#include "platform/render/gl/GlInstances.h"

namespace bk {

GlMeshCache::~GlMeshCache() {
    if (!gl.DeleteBuffers) return;
    // Goes through shared_ rather than entries_, because several entries may carry the same
    // handles and each object is to be deleted once.
    for (auto& [k, s] : shared_) {
        gl.DeleteBuffers(1, &s.vbo);
        gl.DeleteBuffers(1, &s.ibo);
        gl.DeleteVertexArrays(1, &s.vao);
    }
}

void GlMeshCache::release(Gpu& g) {
    auto [from, to] = shared_.equal_range(g.hash);
    for (auto it = from; it != to; ++it) {
        // Different contents can have the same hash, so the vertex array's name picks out the
        // right copy.
        if (it->second.vao != g.vao) continue;
        if (--it->second.users > 0) return;
        gl.DeleteBuffers(1, &it->second.vbo);
        gl.DeleteBuffers(1, &it->second.ibo);
        gl.DeleteVertexArrays(1, &it->second.vao);
        shared_.erase(it);
        return;
    }
}

uint64_t GlMeshCache::hashOf(const Mesh& m) {
    uint64_t h = 1469598103934665603ull;
    // Eight bytes at a time: the land's and the scenery's meshes are hashed in the first frame.
    auto bytes = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            h = (h ^ w) * 1099511628211ull;
            // Multiplying carries changes only towards the higher bits; this folds them back into
            // the lower ones.
            h ^= h >> 29;
        }
        for (; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    bytes(m.positions.data(), m.positions.size() * sizeof(Vector3));
    bytes(m.normals.data(), m.normals.size() * sizeof(Vector3));
    bytes(m.colors.data(), m.colors.size() * sizeof(Color));
    bytes(m.indices.data(), m.indices.size() * sizeof(uint32_t));
    return h ^ m.positions.size() ^ (static_cast<uint64_t>(m.indices.size()) << 32);
}

bool GlMeshCache::sameContents(const Mesh& a, const Mesh& b) {
    auto same = [](const auto& x, const auto& y) {
        // Equal hashes do not prove equal meshes, hence the byte comparison. 0.0 and -0.0 differ
        // here, which costs only a separate copy.
        return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0;
    };
    return same(a.positions, b.positions) && same(a.normals, b.normals) && same(a.colors, b.colors) &&
           same(a.indices, b.indices);
}

const GlMeshCache::Gpu& GlMeshCache::get(const MeshPtr& mesh) {
    auto it = entries_.find(mesh.get());
    if (it != entries_.end()) {
        if (!it->second.mesh.expired()) return it->second;
        // Must come before the erase, which destroys the hash and handle that release reads.
        release(it->second);  // a new mesh at the address of a freed one
        entries_.erase(it);
    }
    Gpu g;
    g.mesh = mesh;
    const Mesh& m = *mesh;
    g.hash = hashOf(m);
    auto [from, to] = shared_.equal_range(g.hash);
    for (auto s = from; s != to; ++s) {
        auto sample = s->second.sample.lock();
        // A copy whose sample mesh has expired can't be compared, so it is passed over.
        if (!sample || !sameContents(*sample, m)) continue;
        ++s->second.users;
        g.vao = s->second.vao, g.vbo = s->second.vbo, g.ibo = s->second.ibo, g.count = s->second.count;
        return entries_[mesh.get()] = g;
    }
    std::vector<float> v;
    v.reserve(m.positions.size() * 10);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        Vector3 p = m.positions[i];
        // Missing normals or colours get defaults, so every vertex fills the 10 floats that the
        // stride below counts on.
        Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::up();
        Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    gl.GenVertexArrays(1, &g.vao);
    gl.BindVertexArray(g.vao);
    gl.GenBuffers(1, &g.vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    gl.GenBuffers(1, &g.ibo);
    // The index buffer binding is stored in the bound vertex array, so it has to be made before
    // that array is unbound.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                  m.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 10 * sizeof(float);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    GlInstances::enable();
    gl.BindVertexArray(0);
    g.count = static_cast<GLsizei>(m.indices.size());
    Shared& shared = shared_.emplace(g.hash, Shared{})->second;
    shared.vao = g.vao, shared.vbo = g.vbo, shared.ibo = g.ibo, shared.count = g.count, shared.users = 1;
    shared.sample = mesh;
    // The reference survives later insertions, but not the erasing of its entry by collect or by
    // get.
    return entries_[mesh.get()] = g;
}

void GlMeshCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bk
