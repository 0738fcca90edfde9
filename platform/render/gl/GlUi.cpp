/*
 * Draws a scene's UI with one shader program that has three modes: plain rounded rectangles,
 * glyphs and tinted textures. Each frame walks the sorted canvases twice. compose() renders
 * outlined texts into textures of their own, and draw() then paints to the framebuffer bound by
 * the caller. Both go through walk(), which sets the shared GL state, and drawTree(), which
 * recurses from parent to child so that children land on top. The text cache, the clip stack and
 * the current screen size are shared between these steps, so compose() belongs before draw(), with
 * the same scene and size.
 */
#include "platform/render/gl/GlUi.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/TextFit.h"

namespace bk {

namespace {
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Needs the GL context to be current. A null function pointer means that GL was not loaded, so
// there is nothing to free. GL ignores the name 0 in these delete calls.
GlUiRenderer::~GlUiRenderer() {
    if (!gl.DeleteBuffers) return;
    gl.DeleteBuffers(1, &quadVbo_);
    gl.DeleteBuffers(1, &textVbo_);
    gl.DeleteVertexArrays(1, &quadVao_);
    gl.DeleteVertexArrays(1, &textVao_);
    if (icons_) gl.DeleteTextures(1, &icons_);
    // A picture that could not be read stays in the map with texture 0.
    for (auto& [name, p] : pictures_)
        if (p.texture) gl.DeleteTextures(1, &p.texture);
    for (auto& [t, c] : cache_) {
        gl.DeleteFramebuffers(1, &c.fbo);
        gl.DeleteTextures(1, &c.texture);
    }
}

// Fails only when the shader program does not build; a missing font or icon atlas is logged and
// the UI runs without it. Must run on the GL thread, because the files read by readFiles() become
// textures here.
bool GlUiRenderer::init(Log& log, std::string* error) {
    if (!program_.build(shaders::kUiVertex, shaders::kUiFragment, {"aPos", "aUv"}, error)) return false;
    // Each vertex is four floats, x, y, u, v: position at byte 0, texture coordinates at byte 8,
    // stride 16. The new array and buffer stay bound afterwards, which the BufferData call for the
    // quad relies on.
    auto layout = [](GLuint& vao, GLuint& vbo) {
        gl.GenVertexArrays(1, &vao);
        gl.BindVertexArray(vao);
        gl.GenBuffers(1, &vbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    };
    layout(quadVao_, quadVbo_);
    // Two triangles covering the unit square, with texture coordinates equal to the positions. The
    // shader stretches it through uRect and uUv, so this one buffer serves rectangles, icons,
    // pictures and cached texts.
    const float quad[24] = {0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1};
    gl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    // Gets no data here: drawLetters() refills this buffer for each text.
    layout(textVao_, textVbo_);
    gl.BindVertexArray(0);

    log_ = &log;
    // get() waits for the worker if it is still reading and leaves the future invalid. Without an
    // earlier startLoading() the files are read here, on the calling thread.
    Files files = loading_.valid() ? loading_.get() : readFiles();
    std::string why;
    if (!title_.upload(std::move(files.title), &why)) log.warning(why + "; titles are not drawn");
    if (!body_.upload(std::move(files.body), &why)) log.warning(why + "; texts are not drawn");
    // On failure iconRects_ stays empty, so drawTree() finds no sprite in the atlas and icon() is
    // not reached.
    if (files.iconsError.empty()) {
        iconW_ = files.icons.w;
        iconH_ = files.icons.h;
        icons_ = GlTextures::upload(files.icons, false);
        iconRects_ = std::move(files.iconRects);
    } else {
        log.warning(files.iconsError);
    }
    return true;
}

// Starts reading the files on another thread while the caller goes on, for instance creating the
// window. A second call before init() has collected the result does nothing.
void GlUiRenderer::startLoading() {
    if (!loading_.valid()) loading_ = std::async(std::launch::async, &GlUiRenderer::readFiles);
}

// Static and free of renderer members, so it can run beside the GL thread. Errors with the atlas
// travel back as text in iconsError, for init() to log.
GlUiRenderer::Files GlUiRenderer::readFiles() {
    Files files;
    files.title = GlFont::bake(assetPath("fonts/Klaudia-Bold.ttf"));
    files.body = GlFont::bake(assetPath("fonts/AveriaSansGWF-Bold.ttf"));
    int w = 0, h = 0, channels = 0;
    std::string atlas = assetPath("icons/icons.png");
    // The last argument forces four channels whatever the file holds; `channels` receives the
    // file's own count and is not used. The pixels are copied into the chain, so stb's buffer can
    // be freed at once.
    if (unsigned char* px = stbi_load(atlas.c_str(), &w, &h, &channels, 4)) {
        files.icons = MipChain(w, h, 4, {px, px + static_cast<size_t>(w) * static_cast<size_t>(h) * 4});
        stbi_image_free(px);
        // Entries are a name followed by x, y, width and height in atlas pixels, separated by
        // white space, so a name cannot contain a space. Reading stops at the first entry that
        // does not parse, and a repeated name keeps its last rectangle.
        std::ifstream in(assetPath("icons/icons.txt"));
        std::string name;
        Rect r;
        while (in >> name >> r.x >> r.y >> r.w >> r.h) files.iconRects[name] = r;
    } else {
        files.iconsError = "cannot read the icon atlas " + atlas + "; icons are drawn as plain rectangles";
    }
    return files;
}

// Paints nothing to the bound framebuffer; it just refreshes the textures of outlined texts. Doing
// this first spares draw() from switching framebuffers in the middle of the window, and keeps the
// scissor rectangle of a scroll area from cutting a text while it is rendered.
void GlUiRenderer::compose(const Scene& scene, int w, int h) { walk(scene, w, h, Pass::Compose); }

void GlUiRenderer::draw(const Scene& scene, int w, int h) {
    walk(scene, w, h, Pass::Draw);
    canvasesScene_ = nullptr;   // objects may be freed before the next frame
    // Frees the textures of texts this walk did not use: destroyed, hidden, scrolled out of view
    // or no longer outlined. One that comes back is composed afresh.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.used) {
            ++it;
            continue;
        }
        gl.DeleteFramebuffers(1, &it->second.fbo);
        gl.DeleteTextures(1, &it->second.texture);
        it = cache_.erase(it);
    }
}

// Sets the screen size itself, as it does not go through walk(), and draws without an outline, so
// the text cache is not involved.
void GlUiRenderer::drawOverlay(const std::vector<std::string>& lines, int w, int h) {
    if (!body_.loaded() || lines.empty()) return;
    screenW_ = static_cast<float>(w);
    screenH_ = static_cast<float>(h);
    // The shorter side divided by 28, but at least 14 pixels: 1920 × 1080 gives 1080 / 28 = 38.6,
    // rounded to 39, while a side of 360 gives 13 and is raised to 14.
    const float size = std::max(14.0f, std::round(static_cast<float>(std::min(w, h)) / 28)), lineH = size * kLineSpacing;
    const float pad = size * 0.4f;
    float width = 0;
    for (const std::string& l : lines) width = std::max(width, body_.lineWidth(l, size));
    // At the left edge, half way down: the corners hold the game's own counters and buttons.
    const float boxH = lineH * static_cast<float>(lines.size()) + 2 * pad, top = std::round((screenH_ - boxH) / 2);
    std::vector<GlFont::Quad> quads;
    // Text starts at 2 × pad: one pad from the screen's edge to the box and one inside it. The
    // baseline lies half the ascent below the middle of the line, which centres the letters in it.
    for (size_t i = 0; i < lines.size(); ++i)
        body_.layoutLine(lines[i], 2 * pad, top + pad + lineH * static_cast<float>(i) + lineH / 2 + body_.ascent() * size / 2, size, quads);
    std::vector<float> v;
    for (const auto& q : quads)
        v.insert(v.end(), {q.x0, q.y0, q.u0, q.v0, q.x1, q.y0, q.u1, q.v0, q.x1, q.y1, q.u1, q.v1,
                           q.x0, q.y0, q.u0, q.v0, q.x1, q.y1, q.u1, q.v1, q.x0, q.y1, q.u0, q.v1});
    beginPass(w, h);
    rect({pad, top, width + 2 * pad, boxH}, {0, 0, 0, 0.6f}, pad);
    if (!v.empty()) drawLetters(v, body_.texture(), {1, 1, 0.85f, 1}, 0, 0, 0);
    gl.Disable(GL_BLEND);
}

// screenW_ and screenH_ must be set before this, since uScreen is taken from them. Texture unit 0
// stays active because uTex reads from it and the later BindTexture calls rely on it. The
// framebuffer is left as the caller bound it.
void GlUiRenderer::beginPass(int w, int h) {
    gl.Viewport(0, 0, w, h);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    gl.Uniform2f(program_.loc("uScreen"), screenW_, screenH_);
    gl.Uniform1i(program_.loc("uTex"), 0);
    gl.ActiveTexture(GL_TEXTURE0);
}

void GlUiRenderer::walk(const Scene& scene, int w, int h, Pass pass) {
    screenW_ = static_cast<float>(w);
    screenH_ = static_cast<float>(h);
    // The list of active root canvases is rebuilt when the scene or its version changes. draw()
    // clears canvasesScene_ at its end, so the list is reused between compose() and draw() but not
    // kept for the next frame.
    if (&scene != canvasesScene_ || scene.version() != canvasesVersion_) {
        canvases_.clear();
        for (GameObject* r : scene.roots())
            if (r->activeSelf() && r->getComponent<Canvas>()) canvases_.push_back(r);
        canvasesScene_ = &scene;
        canvasesVersion_ = scene.version();
    }
    std::vector<GameObject*> canvases = canvases_;   // sort orders may change without a new version
    // Higher sort orders are drawn later and so lie on top; the stable sort keeps canvases of
    // equal order in the order of the scene's roots.
    std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
    });
    // Remembered so that composeText() can return to the caller's framebuffer, which need not be
    // 0.
    GLint target = 0;
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    target_ = static_cast<GLuint>(target);
    beginPass(w, h);
    // Cleared in both passes, so what draw() frees depends on its own walk alone.
    for (auto& [t, c] : cache_) c.used = false;
    clips_.clear();
    for (GameObject* c : canvases) drawTree(*c, screenW_, screenH_, pass);
    gl.Disable(GL_BLEND);
    // composeText() leaves its separate alpha blending set during the compose pass; this puts the
    // usual function back.
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// An inactive or destroyed object hides its whole subtree. An object's image comes first, then its
// slider, its text and its children, each over the one before.
void GlUiRenderer::drawTree(const GameObject& g, float w, float h, Pass pass) {
    if (g.isDestroyed() || !g.activeSelf()) return;
    Rect r = UiSystem::screenRectOf(g, w, h);
    const Canvas* canvas = nullptr;
    // The nearest canvas, on the object itself or above it, gives the scale for font sizes and
    // corner radii.
    for (const GameObject* p = &g; p && !canvas; p = p->parent()) canvas = p->getComponent<Canvas>();
    float scale = canvas ? canvas->scaleFactor(w, h) : 1;
    // Scrolled out of its area: nothing of it shows (its children may still).
    const bool shown = clips_.empty() || (r.x < clips_.back().x + clips_.back().w && clips_.back().x < r.x + r.w &&
                                          r.y < clips_.back().y + clips_.back().h && clips_.back().y < r.y + r.h);

    const Button* button = g.getComponent<Button>();
    if (const Image* img = g.getComponent<Image>(); shown && img && img->enabled() && pass == Pass::Draw) {
        Color c = img->color;
        // Not being interactable wins over being pressed. The state's colour multiplies the
        // image's own, so a white state colour leaves it unchanged.
        if (button && button->enabled())
            c = times(c, !button->interactable ? button->disabledColor
                         : button->isPressed() ? button->pressedColor
                                               : button->normalColor);
        // A sprite name is looked up in the atlas first, then as a picture file. With no name, or
        // when neither has it, the element becomes a rounded rectangle.
        if (!img->sprite.empty() && iconRects_.count(img->sprite))
            icon(r, img->sprite, c);
        else if (const Picture* p = img->sprite.empty() ? nullptr : picture(img->sprite); p && p->texture)
            draw(r, p->texture, {0, 0, static_cast<float>(p->w), static_cast<float>(p->h)}, static_cast<float>(p->w),
                 static_cast<float>(p->h), c);
        else
            rect(r, c, img->cornerRadius * scale);
    }
    if (const Slider* s = g.getComponent<Slider>(); shown && s && s->enabled() && pass == Pass::Draw) {
        // An empty or reversed range counts as 0, which avoids dividing by zero. For example,
        // value 3 in a range of 1 to 5 gives 2 / 4 = 0.5.
        float f = s->maxValue > s->minValue ? (s->value() - s->minValue) / (s->maxValue - s->minValue) : 0;
        float bar = r.h * 0.4f;
        Rect back{r.x, r.y + (r.h - bar) / 2, r.w, bar};
        Color dim = s->interactable ? Color::white() : Color{0.6f, 0.6f, 0.6f, 0.7f};
        rect(back, times(s->backColor, dim), bar / 2);
        rect({back.x, back.y, back.w * f, back.h}, times(s->fillColor, dim), bar / 2);
        float knob = r.h;
        // The knob is a circle as high as the element, centred on the end of the filled part. In a
        // slider 200 wide and 20 high at 0.5 it spans 90 to 110 from the left; at either end half
        // of it sticks out.
        rect({r.x + r.w * f - knob / 2, r.y, knob, knob}, times(Color{0.98f, 0.95f, 0.88f, 1}, dim), knob / 2);
    }
    // Called in both passes, unlike images and sliders, because the compose pass exists for the
    // texts.
    if (const Text* t = g.getComponent<Text>(); shown && t && t->enabled() && !t->text.empty()) text(*t, r, scale, pass);
    const ScrollArea* area = g.getComponent<ScrollArea>();
    const bool clips = area && area->enabled();
    // The clip covers the children, not the area's own image or text. It is pushed in both passes,
    // since the visibility test above reads the stack, and even when the area itself is out of
    // view.
    if (clips) pushClip(r, pass);
    for (const GameObject* ch : g.children()) drawTree(*ch, w, h, pass);
    if (clips) popClip(pass);
}

// Nested areas clip to their overlap: 0 to 100 with 80 to 150 leaves 80 to 100. Areas that do not
// meet give a size of 0 instead of a negative one. The compose pass keeps the scissor test off, as
// it would also cut clearing and drawing in a text's texture.
void GlUiRenderer::pushClip(const Rect& r, Pass pass) {
    Rect c = r;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        float x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
        c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(c);
    if (pass != Pass::Draw) return;
    gl.Enable(GL_SCISSOR_TEST);
    scissor(c);
}

// Goes back to the enclosing area's rectangle, which pushClip() stored already intersected, or
// turns the test off after the outermost one.
void GlUiRenderer::popClip(Pass pass) {
    clips_.pop_back();
    if (pass != Pass::Draw) return;
    if (clips_.empty()) gl.Disable(GL_SCISSOR_TEST);
    else scissor(clips_.back());
}

void GlUiRenderer::scissor(const Rect& r) {
    // The window's pixels count from its bottom left here.
    auto x0 = static_cast<GLint>(std::floor(r.x)), y0 = static_cast<GLint>(std::floor(screenH_ - (r.y + r.h)));
    // Rounding goes outwards, so partly covered edge pixels are kept. In a window 600 high, a
    // rectangle at y 100 with height 50 gives y0 = 450 and y1 = 500. Negative sizes are clamped
    // because glScissor rejects them.
    auto x1 = static_cast<GLint>(std::ceil(r.x + r.w)), y1 = static_cast<GLint>(std::ceil(screenH_ - r.y));
    gl.Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Needs beginPass() to have made the program current. The radius is limited to half the shorter
// side, at which a square becomes a circle and a longer rectangle gets fully round ends.
void GlUiRenderer::rect(const Rect& r, Color c, float radius) {
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    gl.Uniform1i(program_.loc("uMode"), 0);
    gl.Uniform4f(program_.loc("uRect"), r.x, r.y, r.w, r.h);
    gl.Uniform4f(program_.loc("uUv"), 0, 0, 1, 1);
    gl.Uniform4f(program_.loc("uColor"), c.r, c.g, c.b, c.a);
    gl.Uniform1f(program_.loc("uRadius"), std::min(radius, std::min(r.w, r.h) / 2));
    gl.BindVertexArray(quadVao_);
    gl.drawTriangles(0, 6);
}

// at() throws for an unknown name, so callers check iconRects_ first, as drawTree() does.
void GlUiRenderer::icon(const Rect& r, const std::string& name, Color c) {
    draw(r, icons_, iconRects_.at(name), static_cast<float>(iconW_), static_cast<float>(iconH_), c);
}

// `a` is the part of the texture to show, in pixels, and W × H is the whole texture's size; none
// of these sizes may be 0. A 64 × 64 icon in a 100 × 50 rect gets k = min(1.56, 0.78), so it is
// drawn 50 × 50 and moved 25 to the right to be centred.
void GlUiRenderer::draw(const Rect& r, GLuint texture, const Rect& a, float W, float H, Color c) {
    // Keep the picture's proportions inside the element's rect.
    float k = std::min(r.w / a.w, r.h / a.h);
    Rect fit{r.x + (r.w - a.w * k) / 2, r.y + (r.h - a.h * k) / 2, a.w * k, a.h * k};
    gl.Uniform1i(program_.loc("uMode"), 2);
    gl.Uniform4f(program_.loc("uRect"), fit.x, fit.y, fit.w, fit.h);
    gl.Uniform4f(program_.loc("uUv"), a.x / W, a.y / H, (a.x + a.w) / W, (a.y + a.h) / H);
    gl.Uniform4f(program_.loc("uColor"), c.r, c.g, c.b, c.a);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.BindVertexArray(quadVao_);
    gl.drawTriangles(0, 6);
}

// Does not return null: a failed read gives an entry whose texture is 0, which callers must test.
// The first request for a name reads and uploads the file on the spot, during the draw pass.
const GlUiRenderer::Picture* GlUiRenderer::picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return &it->second;
    // Read once; a missing file is remembered and draws a plain rectangle from then on.
    Picture p;
    int channels = 0;
    std::string file = assetPath("pictures/" + name + ".png");
    if (unsigned char* px = stbi_load(file.c_str(), &p.w, &p.h, &channels, 4)) {
        p.texture = GlTextures::upload(p.w, p.h, px, false);
        stbi_image_free(px);
    } else if (log_) {
        log_->warning("cannot read the picture " + file + "; it is drawn as a plain rectangle");
    }
    return &pictures_.emplace(name, p).first->second;
}

// Title texts fall back to the body font when the title font is not loaded. The lines are centred
// vertically as one block, and each is aligned on its own by its measured width.
void GlUiRenderer::text(const Text& t, const Rect& r, float scale, Pass pass) {
    const GlFont& font = t.font == FontFace::Title && title_.loaded() ? title_ : body_;
    if (!font.loaded() || t.color.a <= 0) return;
    // Every text is fitted to its box: one that does not fit is drawn smaller, never cut.
    FittedText fit = fitText(t.text, static_cast<float>(t.fontSize) * scale, r.w, r.h,
                             [&font](std::string_view line, float px) { return font.lineWidth(line, px); });
    const float size = fit.size, lineH = size * kLineSpacing;
    const std::vector<std::string>& lines = fit.lines;
    float top = r.y + (r.h - lineH * static_cast<float>(lines.size())) / 2;
    std::vector<GlFont::Quad> quads;
    for (size_t i = 0; i < lines.size(); ++i) {
        float lw = font.lineWidth(lines[i], size);
        float x = t.align == TextAlign::Left ? r.x : t.align == TextAlign::Right ? r.x + r.w - lw : r.x + (r.w - lw) / 2;
        // The middle of line i, moved down by half the ascent. With a line height of 24, an ascent
        // of 0.8 and a size of 20, the first baseline lies 12 + 8 = 20 below the block's top.
        float baseline = top + lineH * static_cast<float>(i) + lineH / 2 + font.ascent() * size / 2;
        font.layoutLine(lines[i], x, baseline, size, quads);
    }
    // A text without visible glyphs ends here; composeText() reads v[0] and v[1], so it must not
    // be given an empty list.
    if (quads.empty()) return;
    std::vector<float> v;
    // Six vertices of four floats for each glyph.
    v.reserve(quads.size() * 24);
    for (const auto& q : quads)
        v.insert(v.end(), {q.x0, q.y0, q.u0, q.v0, q.x1, q.y0, q.u1, q.v0, q.x1, q.y1, q.u1, q.v1,
                           q.x0, q.y0, q.u0, q.v0, q.x1, q.y1, q.u1, q.v1, q.x0, q.y1, q.u0, q.v1});
    // 6 % of the letter size, but at least one pixel: size 40 gives 2.4 and size 10 gives 1.
    const float outline = t.outline ? std::max(1.0f, size * 0.06f) : 0;
    // An outline takes nine draws of the same letters, so the result is kept in a texture; plain
    // text takes one and is drawn directly.
    if (outline > 0) {
        CachedText& c = composeText(t, std::move(v), font.texture(), outline);
        if (pass == Pass::Draw) drawCached(c);
        return;
    }
    if (pass == Pass::Draw) drawLetters(v, font.texture(), t.color, 0, 0, 0);
}

// Uploads the vertices once and draws them once, or nine times with an outline, changing just the
// offset and colour. x and y shift the whole text, which composeText() uses to move it into its
// texture.
void GlUiRenderer::drawLetters(const std::vector<float>& v, GLuint font, Color color, float outline, float x, float y) {
    gl.BindVertexArray(textVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, textVbo_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
    gl.BindTexture(GL_TEXTURE_2D, font);
    gl.Uniform1i(program_.loc("uMode"), 1);
    gl.Uniform4f(program_.loc("uUv"), 0, 0, 1, 1);
    auto pass = [&](float dx, float dy, Color c) {
        // A size of 1 × 1 leaves the vertices' pixel positions unscaled, so uRect acts as a plain
        // shift.
        gl.Uniform4f(program_.loc("uRect"), x + dx, y + dy, 1, 1);
        gl.Uniform4f(program_.loc("uColor"), c.r, c.g, c.b, c.a);
        gl.drawTriangles(0, static_cast<GLsizei>(v.size() / 4));
    };
    // Dark copies go down first in eight directions, and the letters are drawn over them at the
    // end. The diagonals use 0.7, close to 1 / √2, so they reach about as far as the straight
    // ones. The dark alpha follows the text's, so both fade together.
    if (outline > 0) {
        Color dark{0.08f, 0.06f, 0.05f, color.a * 0.8f};
        const float dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        for (const auto& d : dirs) pass(d[0] * outline, d[1] * outline, dark);
    }
    pass(0, 0, color);
}

// Returns the cached texture for this text, rendering it again just when something that affects
// its look has changed. `v` must not be empty, and it is moved from only when the texture is
// rendered again.
GlUiRenderer::CachedText& GlUiRenderer::composeText(const Text& t, std::vector<float>&& v, GLuint font, float outline) {
    // The box of the letters and their outline, widened to whole pixels so each texel lands on
    // exactly the window pixel it was drawn for.
    float x0 = v[0], y0 = v[1], x1 = v[0], y1 = v[1];
    for (size_t i = 0; i < v.size(); i += 4) {
        x0 = std::min(x0, v[i]);
        x1 = std::max(x1, v[i]);
        y0 = std::min(y0, v[i + 1]);
        y1 = std::max(y1, v[i + 1]);
    }
    // With x0 = 10.3, x1 = 50.2 and an outline of 1, bx is 9 − 1 = 8 and the right edge is 52 + 1
    // = 53, so the box is 45 wide. The extra pixel on each side leaves room for smoothed edges.
    const int bx = static_cast<int>(std::floor(x0 - outline)) - 1, by = static_cast<int>(std::floor(y0 - outline)) - 1;
    const int bw = static_cast<int>(std::ceil(x1 + outline)) + 1 - bx, bh = static_cast<int>(std::ceil(y1 + outline)) + 1 - by;
    // Keyed by the component's address; the first request adds an empty entry. Marking it used
    // keeps draw() from freeing it.
    CachedText& c = cache_[&t];
    c.used = true;
    // The vertices carry both the wording and the position, so comparing them catches a changed or
    // moved text. They come last, after the cheap comparisons.
    const bool same = c.texture && c.w == bw && c.h == bh && c.x == bx && c.y == by && c.font == font &&
                      c.outline == outline && c.color.r == t.color.r && c.color.g == t.color.g &&
                      c.color.b == t.color.b && c.color.a == t.color.a && c.v == v;
    if (!same) {
        if (!c.texture) {
            gl.GenTextures(1, &c.texture);
            gl.GenFramebuffers(1, &c.fbo);
        }
        gl.BindTexture(GL_TEXTURE_2D, c.texture);
        // Storage is allocated again only when the size changes. Nearest filtering suits a texture
        // drawn pixel for pixel, and a minifying filter without mipmaps is needed because the
        // texture has just one level.
        if (c.w != bw || c.h != bh) {
            gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bw, bh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        gl.BindFramebuffer(GL_FRAMEBUFFER, c.fbo);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.texture, 0);
        gl.Viewport(0, 0, bw, bh);
        gl.ClearColor(0, 0, 0, 0);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        // Colour blended as on the window, alpha accumulated for it: the texture holds the text
        // premultiplied, which drawn with (1, 1 − alpha) composes as the nine passes did.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The shader now maps the texture's own pixels, and the shift by −bx and −by puts the
        // box's corner at 0, 0.
        gl.Uniform2f(program_.loc("uScreen"), static_cast<float>(bw), static_cast<float>(bh));
        drawLetters(v, font, t.color, outline, static_cast<float>(-bx), static_cast<float>(-by));
        // Framebuffer, viewport and uScreen must return to the window's values before anything
        // else is drawn. The blend function is left to drawCached() or the end of walk().
        gl.BindFramebuffer(GL_FRAMEBUFFER, target_);
        gl.Viewport(0, 0, static_cast<GLsizei>(screenW_), static_cast<GLsizei>(screenH_));
        gl.Uniform2f(program_.loc("uScreen"), screenW_, screenH_);
        c.x = bx, c.y = by, c.w = bw, c.h = bh, c.font = font, c.outline = outline, c.color = t.color;
        c.v = std::move(v);
    }
    return c;
}

// Colour is added unscaled because it was already multiplied by alpha: white at half opacity is
// stored as 0.5 and gives 0.5 plus half of what lies behind. uColor is white since the text's
// colour is in the texture.
void GlUiRenderer::drawCached(const CachedText& c) {
    // Drawn to the window, row 0 of the texture is the bottom of the box.
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.Uniform1i(program_.loc("uMode"), 2);
    gl.Uniform4f(program_.loc("uRect"), static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                 static_cast<float>(c.h));
    // Top and bottom are swapped, so the top of the box reads the texture's last row.
    gl.Uniform4f(program_.loc("uUv"), 0, 1, 1, 0);
    gl.Uniform4f(program_.loc("uColor"), 1, 1, 1, 1);
    gl.BindTexture(GL_TEXTURE_2D, c.texture);
    gl.BindVertexArray(quadVao_);
    gl.drawTriangles(0, 6);
    // The draws that follow, such as rectangles and icons, expect the usual blending.
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace bk
