#pragma once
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
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    /// Builds the shader, bakes the fonts and loads the icon atlas (missing files log a warning).
    bool init(Log& log, std::string* error);
    /// Draws the UI into the bound framebuffer of w × h pixels.
    void draw(const Scene& scene, int w, int h);

private:
    void drawTree(const GameObject& g, float w, float h);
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
    void text(const Text& t, const Rect& r, float scale);

    GlProgram program_;
    GLuint quadVao_ = 0, quadVbo_ = 0, textVao_ = 0, textVbo_ = 0, icons_ = 0;
    int iconW_ = 1, iconH_ = 1;
    std::map<std::string, Rect> iconRects_;   ///< pixels in the atlas
    std::map<std::string, Picture> pictures_;
    Log* log_ = nullptr;
    GlFont title_, body_;
    float screenW_ = 1, screenH_ = 1;
};

}  // namespace bk
