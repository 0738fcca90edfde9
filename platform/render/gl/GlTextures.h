#pragma once
#include <map>
#include <string>

#include "platform/render/gl/GlApi.h"

namespace bk {

/// The procedural textures of effects and water, made at start-up: soft round blobs with noise
/// ("blob", "fire", "smoke", "dust", "spark", "coin", "splash"), "water" ripples and "white".
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    void create();
    /// The texture of that name; unknown names give "blob".
    GLuint get(const std::string& name) const;

    /// Uploads RGBA8 pixels as a texture (linear filtering, mipmaps, `repeat` or clamped edges).
    static GLuint upload(int w, int h, const unsigned char* rgba, bool repeat);

private:
    std::map<std::string, GLuint> textures_;
};

}  // namespace bk
