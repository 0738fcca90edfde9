#pragma once
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/gl/GlFont.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/ui/Ui.h"

namespace bk {

class Scene;
class Log;

/// Draws every active canvas over the scene: images (rounded, tinted, icons from the atlas or
/// pictures read from assets/pictures/NAME.png when first shown),
/// buttons in their normal, pressed and disabled looks, sliders, and text in the two TTF faces.
class GlUiRenderer {
public:
    GlUiRenderer() = default;
    /// Frees its buffers and textures.
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    /// Starts reading and baking the fonts and reading the icon atlas on a thread of their own
    /// (no GL is needed for that), to be taken over by init(); without it init() reads them itself.
    void startLoading();
    /// Builds the shader, bakes the fonts and loads the icon atlas (missing files log a warning).
    bool init(Log& log, std::string* error);
    /// Brings the textures of the outlined texts whose look changed up to date, drawing nothing
    /// else: called before the frame's scene, so that the driver has them ready when draw() shows
    /// them (composed in the middle of the UI, each made the driver finish it first, behind the
    /// scene).
    void compose(const Scene& scene, int w, int h);
    /// Draws the UI into the bound framebuffer of w × h pixels.
    void draw(const Scene& scene, int w, int h);
    /// Draws `lines` of plain text on a dark box at the left edge of the bound framebuffer
    /// of w × h pixels, over everything (the stats overlay).
    void drawOverlay(const std::vector<std::string>& lines, int w, int h);

private:
    /// What init() reads from files before it makes textures of them.
    struct Files {
        GlFont::Baked title, body;
        MipChain icons;
        std::map<std::string, Rect> iconRects;
        std::string iconsError;   ///< why the icon atlas could not be read; empty when it was
    };
    static Files readFiles();
    std::future<Files> loading_;

    /// What a walk over the canvases does: only compose the outlined texts, or draw everything.
    enum class Pass { Compose, Draw };
    /// Sets up the UI's drawing over the whole window (w x h): no depth test, blending, its program.
    void beginPass(int w, int h);
    void walk(const Scene& scene, int w, int h, Pass pass);
    void drawTree(const GameObject& g, float w, float h, Pass pass);
    /// A scroll area's rect (window pixels, origin top left) bounds what its children draw,
    /// within the bounds of the areas round it; the draw pass clips to it.
    void pushClip(const Rect& r, Pass pass);
    void popClip(Pass pass);
    void scissor(const Rect& r);
    std::vector<Rect> clips_;
    /// The active roots holding a canvas, in the scene's order, found by a frame's compose pass at
    /// scene version `canvasesVersion_`: its draw pass takes them from here instead of walking
    /// every object again while the scene is unchanged (none is freed between the two passes).
    std::vector<GameObject*> canvases_;
    uint64_t canvasesVersion_ = ~uint64_t{0};
    const Scene* canvasesScene_ = nullptr;
    void rect(const Rect& r, Color c, float radius);
    void icon(const Rect& r, const std::string& name, Color c);
    /// Part `a` (pixels) of a W × H texture, fitted into r keeping its proportions and tinted.
    void draw(const Rect& r, GLuint texture, const Rect& a, float W, float H, Color c);
    struct Picture {
        GLuint texture = 0;
        int w = 1, h = 1;
    };
    /// The picture of that name, read on first use (texture 0 when it cannot be read).
    const Picture* picture(const std::string& name);
    void text(const Text& t, const Rect& r, float scale, Pass pass);
    /// Draws the text's vertices `v` (window pixels) with its outline into the bound target,
    /// shifted by (x, y) pixels.
    void drawLetters(const std::vector<float>& v, GLuint font, Color color, float outline, float x, float y);

    /// An outlined text composed once into a texture of its own, one texel per window pixel,
    /// and drawn from there while nothing that decides its look changes: the eight outline copies
    /// cost a software renderer nine trilinear atlas samples per pixel every frame otherwise.
    struct CachedText {
        GLuint fbo = 0, texture = 0;
        int x = 0, y = 0, w = 0, h = 0;   ///< pixels of the window it covers
        std::vector<float> v;             ///< the letters' vertices it was drawn from
        GLuint font = 0;
        Color color{};
        float outline = 0;
        bool used = false;                ///< drawn this frame; one not drawn is freed
    };
    /// The cached texture of `t`'s letters `v`, drawn again into it when they, the font, colour or
    /// outline changed (into the bound framebuffer's place on return).
    CachedText& composeText(const Text& t, std::vector<float>&& v, GLuint font, float outline);
    void drawCached(const CachedText& c);
    std::map<const Text*, CachedText> cache_;

    GlProgram program_;
    GLuint quadVao_ = 0, quadVbo_ = 0, textVao_ = 0, textVbo_ = 0, icons_ = 0;
    int iconW_ = 1, iconH_ = 1;
    std::map<std::string, Rect> iconRects_;   ///< pixels in the atlas
    std::map<std::string, Picture> pictures_;
    Log* log_ = nullptr;
    GlFont title_, body_;
    float screenW_ = 1, screenH_ = 1;
    GLuint target_ = 0;   ///< the framebuffer the UI is drawn into
};

}  // namespace bk
