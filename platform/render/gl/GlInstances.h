#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlMath.h"

namespace bk {

/// The per-object data of a frame's draws in one buffer, so that every object drawing the same
/// mesh the same way goes out in a single instanced draw: world matrix, normal matrix, tint,
/// outline colour and outline width. Filled on the CPU, uploaded once, then pointed at by the
/// mesh's vertex array for each run of instances.
class GlInstances {
public:
    /// Vertex attribute locations of the instance data (after position, normal and colour).
    static constexpr GLuint kFirstAttribute = 3, kAttributes = 10;

    GlInstances() = default;
    /// Frees the GPU buffer.
    ~GlInstances();
    GlInstances(const GlInstances&) = delete;
    GlInstances& operator=(const GlInstances&) = delete;

    /// Drops the instances added (the buffer keeps its last upload).
    void clear() { data_.clear(); }
    /// Appends one instance; returns its index.
    size_t add(const Mat4& model, Color tint, Color outlineColor, float outline);
    /// Makes room for `count` instances (those past the ones added are zero until set).
    void resize(size_t count) { data_.resize(count * kFloats); }
    /// Writes instance `index` (below size()).
    void set(size_t index, const Mat4& model, Color tint, Color outlineColor, float outline);
    /// How many instances were added since clear().
    size_t size() const { return data_.size() / kFloats; }
    /// Sends the instances to the GPU (once per frame, after the last add).
    void upload();
    /// Frees the CPU copy of instances that stay as uploaded (size() then counts none).
    void shrink() { std::vector<float>().swap(data_); }
    /// Points the instance attributes of `vao`, the bound vertex array, at instance `first`
    /// onwards; nothing when they point there already (a vertex array keeps them, and a crowd's
    /// meshes mostly start where they did last frame: ten calls a draw fewer).
    void bind(GLuint vao, size_t first) const;
    /// Enables the instance attributes (one step per instance) on the bound vertex array, a new
    /// one (which may have the name of one deleted: what bind() knew of vertex arrays is forgotten).
    static void enable();

private:
    static constexpr size_t kFloats = 16 + 9 + 4 + 4 + 1;
    std::vector<float> data_;
    GLuint vbo_ = 0;
    size_t capacity_ = 0;
    /// Where a vertex array's instance attributes point: which set's buffer, from which instance,
    /// as set while `generation` was the current one.
    struct Pointed {
        const GlInstances* set;
        size_t first;
        uint64_t generation;
    };
    static inline std::unordered_map<GLuint, Pointed> pointed_;
    static inline uint64_t generation_ = 0;
};

}  // namespace bk
