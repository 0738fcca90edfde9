#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlTextures.h"

namespace bk {

/// A TTF font baked at start-up into a glyph atlas (printable ASCII and Latin-1) through
/// stb_truetype; text of any size is drawn from it scaled.
class GlFont {
    struct Glyph {
        float x0, y0, x1, y1, xoff, yoff, xoff2, yoff2, advance;
    };

public:
    GlFont() = default;
    /// Frees the atlas texture.
    ~GlFont();
    GlFont(const GlFont&) = delete;
    GlFont& operator=(const GlFont&) = delete;

    /// A font file read and baked into its atlas, with no GL needed (any thread may bake one).
    struct Baked {
        std::string error;           ///< why the font could not be baked; empty when it was
        std::vector<Glyph> glyphs;   ///< from kFirst on, atlas coordinates from 0 to 1
        float ascent = 0.7f;
        MipChain atlas;              ///< one channel
    };
    /// Reads and bakes the font file.
    static Baked bake(const std::string& path);
    /// Takes a baked font into a texture (on the GL thread); false (with `error`) when it could
    /// not be baked.
    bool upload(Baked baked, std::string* error);
    /// Whether the atlas is on the GPU.
    bool loaded() const { return texture_ != 0; }
    /// The atlas texture (one channel).
    GLuint texture() const { return texture_; }

    /// One glyph to draw: its corners in pixels and its place in the atlas (0 to 1).
    struct Quad {
        /// Corners in pixels, top left then bottom right, then the same corners in the atlas.
        float x0, y0, x1, y1, u0, v0, u1, v1;
    };
    /// Width in pixels of one line at a pixel size.
    float lineWidth(std::string_view line, float pixelSize) const;
    /// Appends the glyph quads of one line whose baseline starts at (x, y), y down.
    void layoutLine(std::string_view line, float x, float y, float pixelSize, std::vector<Quad>& out) const;
    /// Distance from the baseline up to the top of capitals, as a fraction of the pixel size.
    float ascent() const { return ascent_; }

private:
    static constexpr int kFirst = 32, kCount = 224, kAtlas = 2048;   // room for every glyph oversampled 2 × 2
    static constexpr int kPadding = 2;                               // empty texels round each glyph
    static constexpr float kBake = 64;
    std::vector<Glyph> glyphs_;
    GLuint texture_ = 0;
    float ascent_ = 0.7f;
};

/// Decodes UTF-8 into code points (invalid bytes read as '?').
std::vector<unsigned> decodeUtf8(std::string_view s);

}  // namespace bk
