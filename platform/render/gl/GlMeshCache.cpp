#include "platform/render/gl/GlMeshCache.h"

#include <vector>

#include "platform/render/gl/GlInstances.h"

namespace bk {

GlMeshCache::~GlMeshCache() {
    if (!gl.DeleteBuffers) return;
    for (auto& [k, g] : entries_) release(g);
}

void GlMeshCache::release(Gpu& g) {
    gl.DeleteBuffers(1, &g.vbo);
    gl.DeleteBuffers(1, &g.ibo);
    gl.DeleteVertexArrays(1, &g.vao);
}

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
    std::vector<float> v;
    v.reserve(m.positions.size() * 10);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        Vector3 p = m.positions[i];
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
