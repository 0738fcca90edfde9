/*
 * Paints the effect pictures by formula and turns pixels into mipmapped GL textures. create()
 * gives make() a formula for each name; make() evaluates it per texel, has a MipChain shrink the
 * result on the CPU and passes that to upload(). The ids stay in textures_ for get() and are
 * deleted with the object, while an id from a direct upload() is the caller's to delete. Building
 * a chain needs no GL, but uploading needs a current context with its functions loaded.
 */
#include "platform/render/gl/GlTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bk {

namespace {
constexpr int kSize = 64;

float hash(int x, int y, int seed) {
    // Unsigned arithmetic, so overflow wraps instead of being undefined, and negative coordinates
    // are allowed.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

/// Smooth value noise that wraps every `period` cells.
float noise(float x, float y, int period, int seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // The second modulo brings negative cells into range. With period 8, corner 8 reads cell 0, so
    // the right edge meets the left without a seam.
    auto at = [&](int i, int j) { return hash(((i % period) + period) % period, ((j % period) + period) % period, seed); };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

using Shader = std::function<void(float u, float v, float r, float n, float out[4])>;

// The formula must write all four channels, as c starts uninitialised; values outside 0 to 1 are
// clamped. It gets r as 0 at the centre, 1 at the middle of a side and about 1.41 in the corners.
GLuint make(const Shader& f, int seed, bool repeat) {
    std::vector<unsigned char> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
            float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2;
            // The weights add up to 1, keeping n within 0 to 1, and both periods equal their
            // frequencies, so n tiles too.
            float n = 0.6f * noise(u * 8, v * 8, 8, seed) + 0.4f * noise(u * 16, v * 16, 16, seed + 1);
            float c[4];
            f(u, v, r, n, c);
            for (int k = 0; k < 4; ++k)
                px[static_cast<size_t>((y * kSize + x) * 4 + k)] =
                    static_cast<unsigned char>(std::clamp(c[k], 0.0f, 1.0f) * 255 + 0.5f);
        }
    return GlTextures::upload(MipChain(kSize, kSize, 4, std::move(px)), repeat);
}

// Full up to r = 1 - edge, then a straight fall to 0 at r = 1: with edge 0.6, r = 0.4 gives 1 and
// r = 0.7 gives 0.5.
float soft(float r, float edge) { return std::clamp((1 - r) / edge, 0.0f, 1.0f); }
}  // namespace

GlTextures::~GlTextures() {
    // The pointer is null when the GL functions were never loaded, and then there is nothing to
    // delete.
    if (!gl.DeleteTextures) return;
    for (auto& [name, id] : textures_) gl.DeleteTextures(1, &id);
}

MipChain::MipChain(int width, int height, int ch, std::vector<unsigned char> pixels) : w(width), h(height), channels(ch) {
    levels.push_back(std::move(pixels));
    // Halves each side, rounding down but not below 1, until the level is 1 × 1: 64 × 64 gives
    // seven levels.
    for (int lw = w, lh = h; lw > 1 || lh > 1;) {
        // This reference is into levels, so it must not be used after the push_back below, which
        // may move the elements.
        const std::vector<unsigned char>& above = levels.back();
        const int nw = std::max(1, lw / 2), nh = std::max(1, lh / 2);
        std::vector<unsigned char> below(static_cast<size_t>(nw) * static_cast<size_t>(nh) * channels);
        auto at = [&](int x, int y, int k) {
            // The clamp matters once one side is down to 1: a 4 × 1 level reads its only row
            // twice.
            return static_cast<unsigned>(above[(static_cast<size_t>(std::min(y, lh - 1)) * lw + std::min(x, lw - 1)) * channels + k]);
        };
        for (int y = 0; y < nh; ++y)
            for (int x = 0; x < nw; ++x)
                for (int k = 0; k < channels; ++k)
                    below[(static_cast<size_t>(y) * nw + x) * channels + k] = static_cast<unsigned char>(
                        (at(2 * x, 2 * y, k) + at(2 * x + 1, 2 * y, k) + at(2 * x, 2 * y + 1, k) + at(2 * x + 1, 2 * y + 1, k) + 2) / 4);
        levels.push_back(std::move(below));
        lw = nw;
        lh = nh;
    }
}

GLuint GlTextures::upload(int w, int h, const unsigned char* rgba, bool repeat) {
    return upload(MipChain(w, h, 4, {rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4}), repeat);
}

GLuint GlTextures::upload(const MipChain& chain, bool repeat) {
    const GLenum internal = chain.channels == 1 ? GL_R8 : GL_RGBA8, format = chain.channels == 1 ? GL_RED : GL_RGBA;
    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed. Under GL's default alignment of 4, a one-channel row 2 pixels wide
    // would be read as 4 bytes.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int w = chain.w, h = chain.h;
    for (size_t level = 0; level < chain.levels.size(); ++level) {
        gl.TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), static_cast<GLint>(internal), w, h, 0, format,
                      GL_UNSIGNED_BYTE, chain.levels[level].data());
        // Must halve exactly as MipChain does, or the sizes would not match the stored levels.
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

void GlTextures::create() {
    // Effects are white-ish and tinted by the particle colour; the alpha carries the shape.
    textures_["white"] = make([](float, float, float, float, float o[4]) { o[0] = o[1] = o[2] = o[3] = 1; }, 0, false);
    textures_["blob"] = make([](float, float, float r, float n, float o[4]) {
        o[0] = o[1] = o[2] = 1;
        o[3] = soft(r, 0.6f) * (0.75f + 0.25f * n);
    }, 1, false);
    // The noise shifts the radius to make a ragged edge: alpha reaches 0 at r = 0.75 where n is 1,
    // and at 1.25 where n is 0.
    textures_["smoke"] = make([](float, float, float r, float n, float o[4]) {
        o[0] = o[1] = o[2] = 0.8f + 0.2f * n;
        o[3] = soft(r + (n - 0.5f) * 0.5f, 0.8f) * 0.8f;
    }, 2, false);
    textures_["dust"] = make([](float, float, float r, float n, float o[4]) {
        o[0] = o[1] = o[2] = 0.85f + 0.15f * n;
        o[3] = soft(r + (n - 0.5f) * 0.6f, 0.9f) * 0.6f;
    }, 3, false);
    textures_["fire"] = make([](float, float v, float r, float n, float o[4]) {
        // Falls from 1 at the centre to 0 at r = 0.625, taking the colour from pale yellow to
        // orange.
        float core = soft(r * 1.6f, 1.0f);
        o[0] = 1;
        o[1] = 0.55f + 0.45f * core;
        o[2] = 0.2f + 0.6f * core * core;
        o[3] = soft(r + (n - 0.5f) * 0.45f + (0.5f - v) * 0.15f, 0.7f);
    }, 4, false);
    textures_["spark"] = make([](float u, float v, float r, float, float o[4]) {
        // Two thin bars through the centre, each gone 1/14 of the picture from its middle line.
        float cross = std::max(0.0f, 1 - std::fabs(u - 0.5f) * 14) + std::max(0.0f, 1 - std::fabs(v - 0.5f) * 14);
        o[0] = o[1] = o[2] = 1;
        o[3] = std::clamp(soft(r, 1.0f) * soft(r, 1.0f) * 1.5f + cross * soft(r, 1.0f) * 0.6f, 0.0f, 1.0f);
    }, 5, false);
    textures_["coin"] = make([](float u, float v, float r, float, float o[4]) {
        float rim = r > 0.7f ? 0.75f : 1.0f;
        float shine = std::max(0.0f, 1 - std::fabs((u - v) * 5));
        o[0] = 1 * rim;
        o[1] = (0.8f + 0.2f * shine) * rim;
        o[2] = (0.25f + 0.5f * shine) * rim;
        // A narrow ramp smooths the rim: opaque up to r = 0.87, clear from 0.92.
        o[3] = std::clamp((0.92f - r) * 20, 0.0f, 1.0f);
    }, 6, false);
    textures_["splash"] = make([](float, float, float r, float n, float o[4]) {
        o[0] = o[1] = o[2] = 1;
        o[3] = soft(r, 0.5f) * std::clamp(n * 1.6f - 0.2f, 0.0f, 1.0f);
    }, 7, false);
    textures_["water"] = make([](float u, float v, float, float, float o[4]) {
        // Tiles because the sines make whole cycles across the picture (four along u, three along
        // v) and the noise periods match their frequencies.
        float w = 0.5f + 0.25f * std::sin((u * 2 + noise(u * 4, v * 4, 4, 9) * 0.6f) * 6.2831853f * 2) +
                  0.25f * std::sin((v * 3 + noise(u * 8, v * 8, 8, 10) * 0.5f) * 6.2831853f);
        o[0] = 0.75f + 0.25f * w;
        o[1] = 0.8f + 0.2f * w;
        o[2] = 0.85f + 0.15f * w;
        o[3] = 1;
    }, 8, true);
}

// An unknown name gets the blob; before create() has run the result is 0, GL's name for no
// texture.
GLuint GlTextures::get(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    it = textures_.find("blob");
    return it == textures_.end() ? 0 : it->second;
}

}  // namespace bk
