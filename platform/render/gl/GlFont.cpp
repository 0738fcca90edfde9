/*
 * Bakes a TrueType file into a glyph atlas with metrics, then measures and lays out lines of text
 * as textured quads. bake() reports failure in its result, which upload() checks before taking
 * over the glyphs and making the texture. Measuring and layout index those glyphs, so an upload
 * must have succeeded first. Metrics are stored as fractions of the bake size, so one atlas serves
 * every text size.
 */
#include "platform/render/gl/GlFont.h"

#include "platform/render/gl/GlTextures.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace bk {

std::vector<unsigned> decodeUtf8(std::string_view s) {
    std::vector<unsigned> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A stray continuation byte or a sequence cut off by the end yields '?' and skips one
        // byte.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte: C3 A9 gives 3, then (3 << 6) | 0x29 =
        // 0xE9.
        unsigned cp = extra == 0 ? c : c & (0x3fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n >> 6) != 2) ok = false;
            cp = (cp << 6) | (n & 0x3fu);
        }
        // A bad continuation byte turns the whole sequence into a single '?'.
        out.push_back(ok ? cp : '?');
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

GlFont::~GlFont() {
    // The pointer is null if the GL functions were never loaded.
    if (texture_ && gl.DeleteTextures) gl.DeleteTextures(1, &texture_);
}

GlFont::Baked GlFont::bake(const std::string& path) {
    Baked out;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (ttf.empty()) {
        out.error = "cannot read font " + path;
        return out;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        out.error = "not a TrueType font: " + path;
        return out;
    }
    float scale = stbtt_ScaleForPixelHeight(&info, kBake);
    int x0, y0, x1, y1;
    // The ascent is the top of a capital H, as a fraction of the text size.
    if (stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1)) out.ascent = static_cast<float>(y1) * scale / kBake;

    std::vector<unsigned char> atlas(kAtlas * kAtlas);
    std::vector<stbtt_packedchar> chars(kCount);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, atlas.data(), kAtlas, kAtlas, 0, kPadding, nullptr)) {
        out.error = "cannot pack font " + path;
        return out;
    }
    stbtt_PackSetOversampling(&pc, 2, 2);
    stbtt_PackFontRange(&pc, ttf.data(), 0, kBake, kFirst, kCount, chars.data());
    stbtt_PackEnd(&pc);
    // The glyphs are packed in rows from the top: the atlas keeps only the rows down to the power
    // of two that holds them, which gives each glyph the same texels and mipmaps as the whole
    // square would, at a half or a quarter of its memory.
    int used = 1;
    for (const auto& c : chars) used = std::max(used, c.y1 + kPadding);
    // If the lowest glyph ends at row 300, 512 rows are kept.
    int rows = 1;
    while (rows < std::min(used, kAtlas)) rows *= 2;
    // Rows are stored from the top, so shrinking drops only the unused bottom ones. The v
    // coordinates below must divide by this new height.
    atlas.resize(static_cast<size_t>(kAtlas) * static_cast<size_t>(rows));
    const auto w = static_cast<float>(kAtlas), h = static_cast<float>(rows);
    for (const auto& c : chars)
        out.glyphs.push_back({static_cast<float>(c.x0) / w, static_cast<float>(c.y0) / h, static_cast<float>(c.x1) / w,
                              static_cast<float>(c.y1) / h, c.xoff / kBake, c.yoff / kBake, c.xoff2 / kBake,
                              c.yoff2 / kBake, c.xadvance / kBake});
    out.atlas = MipChain(kAtlas, rows, 1, std::move(atlas));
    return out;
}

// A failed bake leaves the current glyphs and texture in place.
bool GlFont::upload(Baked baked, std::string* error) {
    if (!baked.error.empty()) {
        if (error) *error = baked.error;
        return false;
    }
    glyphs_ = std::move(baked.glyphs);
    ascent_ = baked.ascent;
    if (texture_) gl.DeleteTextures(1, &texture_);
    texture_ = GlTextures::upload(baked.atlas, false);
    return true;
}

float GlFont::lineWidth(std::string_view line, float size) const {
    float w = 0;
    for (unsigned cp : decodeUtf8(line)) {
        // Characters outside the baked range are measured as '?', just as layoutLine draws them,
        // so widths match.
        if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
        w += glyphs_[cp - kFirst].advance * size;
    }
    return w;
}

// The glyph offsets are relative to the baseline, so y is the baseline and not the top of the
// line.
void GlFont::layoutLine(std::string_view line, float x, float y, float size, std::vector<Quad>& out) const {
    for (unsigned cp : decodeUtf8(line)) {
        if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
        const Glyph& g = glyphs_[cp - kFirst];
        // A space has nothing to draw but still advances x.
        if (cp != ' ')
            out.push_back({x + g.xoff * size, y + g.yoff * size, x + g.xoff2 * size, y + g.yoff2 * size, g.x0, g.y0, g.x1, g.y1});
        x += g.advance * size;
    }
}

}  // namespace bk
