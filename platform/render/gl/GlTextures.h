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
    /// Uploads 8-bit pixels of 1 (red) or 4 (RGBA) channels with their mipmaps, each level the
    /// average of 2x2 pixels of the one above, worked out here: a software renderer's own mipmap
    /// generation compiles code for it on first use, which costs the start-up far more.
    static GLuint uploadMipmapped(int w, int h, int channels, const unsigned char* pixels, bool repeat);

private:
    std::map<std::string, GLuint> textures_;
};

}  // namespace bk
