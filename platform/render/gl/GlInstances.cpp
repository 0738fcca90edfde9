/*
 * Packs per-object draw data into one float array, streams it to a GL buffer and aims a vertex
 * array's instance attributes at a chosen run of it. upload() must come before bind(), since it
 * makes the buffer that bind() points at. The table of where vertex arrays point is shared by the
 * sets, so a set also notices when another one used the array last.
 */
#include "platform/render/gl/GlInstances.h"

#include <algorithm>

namespace bk {

GlInstances::~GlInstances() {
    if (vbo_ && gl.DeleteBuffers) gl.DeleteBuffers(1, &vbo_);
    // An entry left behind could match a later set made at this address, and bind() would then
    // skip pointing at its buffer.
    std::erase_if(pointed_, [this](const auto& e) { return e.second.set == this; });
}

size_t GlInstances::add(const Mat4& model, Color tint, Color outlineColor, float outline) {
    size_t index = size();
    resize(index + 1);
    set(index, model, tint, outlineColor, outline);
    return index;
}

void GlInstances::set(size_t index, const Mat4& model, Color tint, Color outlineColor, float outline) {
    float* at = data_.data() + index * kFloats;
    std::copy(model.m, model.m + 16, at);
    model.normalMatrix(at + 16);
    const float rest[9] = {tint.r, tint.g, tint.b, tint.a, outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a, outline};
    std::copy(rest, rest + 9, at + 25);
}

void GlInstances::upload() {
    if (!vbo_) gl.GenBuffers(1, &vbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = data_.size() * sizeof(float);
    // Growing by half leaves slack: 100 instances take 13600 bytes and reserve 20400, enough for
    // 150.
    if (bytes > capacity_) capacity_ = bytes * 3 / 2;
    // A fresh store each frame: the driver need not wait for last frame's draws.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes) gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data_.data());
}

void GlInstances::bind(GLuint vao, size_t first) const {
    auto [at, added] = pointed_.try_emplace(vao, Pointed{this, first, generation_});
    if (!added) {
        Pointed& p = at->second;
        if (p.set == this && p.first == first && p.generation == generation_) return;
        p = {this, first, generation_};
    }
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(kFloats * sizeof(float));
    // An instance is 34 floats, 136 bytes, so `first` = 5 starts at byte 680.
    const size_t base = first * kFloats * sizeof(float);
    // Columns of the world matrix (4), of the normal matrix (3), tint, outline colour, width.
    const GLint sizes[kAttributes] = {4, 4, 4, 4, 3, 3, 3, 4, 4, 1};
    size_t offset = 0;
    for (GLuint i = 0; i < kAttributes; ++i) {
        gl.VertexAttribPointer(kFirstAttribute + i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<void*>(base + offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[i]);
    }
}

void GlInstances::enable() {
    // Makes what bind() remembered stale at once, without walking the table.
    ++generation_;
    for (GLuint i = 0; i < kAttributes; ++i) {
        gl.EnableVertexAttribArray(kFirstAttribute + i);
        gl.VertexAttribDivisor(kFirstAttribute + i, 1);
    }
}

}  // namespace bk
