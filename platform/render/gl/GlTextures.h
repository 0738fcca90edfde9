#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/render/gl/GlApi.h"

namespace bk {

/// 8-bit pixels of 1 (red) or 4 (RGBA) channels with their mipmaps, each level the average of
/// 2x2 pixels of the one above (an odd side rounds down, dropping its last row or column; along
/// a side of one pixel each pixel counts twice), worked out on the CPU: a software renderer's own
/// mipmap generation compiles code for it on first use, which costs the start-up far more. Needs
/// no GL, so it can be made on any thread.
struct MipChain {
    /// The first level's size in pixels, and bytes a pixel.
    int w = 0, h = 0, channels = 4;
    std::vector<std::vector<unsigned char>> levels;   ///< w × h first, down to 1 × 1

    MipChain() = default;
    /// The chain of w × h pixels (rows from the first, `channels` bytes each).
    MipChain(int w, int h, int channels, std::vector<unsigned char> pixels);
};

/// The procedural textures of effects and water, made at start-up: soft round blobs with noise
/// ("blob", "fire", "smoke", "dust", "spark", "coin", "splash"), "water" ripples and "white".
class GlTextures {
public:
    GlTextures() = default;
    /// Frees the textures.
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// Makes every texture (on the GL thread).
    void create();
    /// The texture of that name; unknown names give "blob".
    GLuint get(const std::string& name) const;

    /// Uploads RGBA8 pixels as a texture (linear filtering, mipmaps, `repeat` or clamped edges).
    static GLuint upload(int w, int h, const unsigned char* rgba, bool repeat);
    /// Uploads a mip chain as a texture (trilinear filtering, `repeat` or clamped edges).
    static GLuint upload(const MipChain& chain, bool repeat);

private:
    std::map<std::string, GLuint> textures_;
};

}  // namespace bk
