#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/render/Components.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/Scene.h"

namespace bk {

namespace {
// Two triangles over the whole window, each pixel taking the picture's pixel under it: a picture
// of half the size shows each of its pixels as four. The software renderer fills a rectangle made
// of two triangles a whole tile at a time, without the per-block edge tests one larger triangle
// needs, and a coordinate carried from the corners costs it less than one worked out from the
// pixel's place (an eighth of its work a frame at the fastest level). Drawn flat on the screen,
// the coordinate needs no perspective correction, which the renderer would otherwise still pay for
// at every pixel.
const char* kCopyVertex = R"(
SCREEN out vec2 vUv;
void main() {
    int i = gl_VertexID;
    vUv = vec2((i == 1 || i == 2 || i == 4) ? 1.0 : 0.0, (i == 2 || i == 4 || i == 5) ? 1.0 : 0.0);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kCopyFragment = R"(
uniform highp sampler2D uPicture;
SCREEN in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uPicture, vUv); }
)";
}  // namespace

GlRenderer::~GlRenderer() {
    if (!gl.DeleteFramebuffers) return;
    releaseTargets();
    if (copyVao_) gl.DeleteVertexArrays(1, &copyVao_);
}

bool GlRenderer::init(Log& log, std::string* error) {
    if (!scene_.init(error)) return false;
    if (!ui_.init(log, error)) return false;
    if (!copy_.build(kCopyVertex, kCopyFragment, {}, error)) return false;
    gl.GenVertexArrays(1, &copyVao_);
    gl.GetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    return true;
}

void GlRenderer::releaseTargets() {
    if (msFbo_) gl.DeleteFramebuffers(1, &msFbo_);
    if (resolveFbo_) gl.DeleteFramebuffers(1, &resolveFbo_);
    if (msColor_) gl.DeleteRenderbuffers(1, &msColor_);
    if (msDepth_) gl.DeleteRenderbuffers(1, &msDepth_);
    if (picture_) gl.DeleteTextures(1, &picture_);
    msFbo_ = resolveFbo_ = msColor_ = msDepth_ = picture_ = 0;
}

void GlRenderer::ensureTargets(int w, int h, int samples) {
    samples = std::min(samples, maxSamples_);
    if (w == targetW_ && h == targetH_ && samples == targetSamples_ && msFbo_) return;
    releaseTargets();
    targetW_ = w, targetH_ = h, targetSamples_ = samples;
    auto storage = [](GLuint rb, int s, GLenum format, int w2, int h2) {
        gl.BindRenderbuffer(GL_RENDERBUFFER, rb);
        gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, s, format, w2, h2);
    };
    // The picture shown in the window is a texture: drawn into directly, or resolved into from
    // the multisampled buffer.
    gl.GenTextures(1, &picture_);
    gl.BindTexture(GL_TEXTURE_2D, picture_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.BindTexture(GL_TEXTURE_2D, 0);   // never left bound for the scene that draws into it
    gl.GenFramebuffers(1, &msFbo_);
    gl.BindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    if (samples > 0) {
        gl.GenRenderbuffers(1, &msColor_);
        storage(msColor_, samples, GL_RGBA8, w, h);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    } else {
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    }
    gl.GenRenderbuffers(1, &msDepth_);
    storage(msDepth_, samples, GL_DEPTH_COMPONENT24, w, h);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    if (samples > 0) {
        gl.GenFramebuffers(1, &resolveFbo_);
        gl.BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::render(const Scene& scene, int w, int h, const QualitySettings& quality) {
    if (w <= 0 || h <= 0) return;
    RenderDetail detail = RenderDetail::forLevel(quality.level(), quality.expensiveLevel());
    int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * detail.renderScale)));
    int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * detail.renderScale)));
    ensureTargets(sw, sh, detail.msaa);
    gl.drawCalls = 0;
    gl.triangles = 0;
    ui_.compose(scene, w, h);

    std::vector<const Camera*> cameras;
    for (const Camera* c : scene.live<Camera>()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    gl.BindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    gl.Viewport(0, 0, sw, sh);
    gl.ClearColor(0.05f, 0.05f, 0.07f, 1);
    if (cameras.empty()) gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Camera* c : cameras) scene_.draw(scene, *c, sw, sh, detail);

    GLuint source = msFbo_;
    if (resolveFbo_) {
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        gl.BlitFramebuffer(0, 0, sw, sh, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFbo_;
    }
    if ((sw == w && sh == h) || detail.pixelDoubling) {
        // A picture of the window's size is copied pixel for pixel by a draw: a software driver
        // compiles code for a blit between the two formats on first use, which cost the first
        // frame some 40 ms. At the fastest level the same draw stretches it without filtering,
        // a little cheaper for a software renderer than its blit.
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.Viewport(0, 0, w, h);
        gl.Disable(GL_DEPTH_TEST);
        gl.Disable(GL_BLEND);
        gl.Disable(GL_CULL_FACE);
        copy_.use();
        gl.Uniform1i(copy_.loc("uPicture"), 0);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.BindTexture(GL_TEXTURE_2D, picture_);
        gl.BindVertexArray(copyVao_);
        gl.drawTriangles(0, 6);
        gl.BindTexture(GL_TEXTURE_2D, 0);
        gl.BindVertexArray(0);
    } else {
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, source);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Stretching with filtering costs a software renderer a pass over the window (the fastest
        // level doubles pixels instead, above, which is much cheaper there).
        gl.BlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    ui_.draw(scene, w, h);
    drawn_ = {gl.drawCalls, gl.triangles};
    if (statsShown_) {
        char lines[3][64];
        std::snprintf(lines[0], sizeof lines[0], "%.0f fps, frame %.2f ms", static_cast<double>(fps_), static_cast<double>(frameMs_));
        std::snprintf(lines[1], sizeof lines[1], "%d draws, %lld triangles", drawn_.drawCalls, drawn_.triangles);
        std::snprintf(lines[2], sizeof lines[2], "level %d", quality.level());
        ui_.drawOverlay({lines[0], lines[1], lines[2]}, w, h);
    }
    if (gl.flushes) gl.Flush();   // the driver may finish the picture while the game goes on
    if (++frames_ % 600 == 0) scene_.collect();
}

std::vector<unsigned char> GlRenderer::readPixels(int w, int h) const {
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                rgb[(static_cast<size_t>(y) * w + x) * 3 + k] = rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4 + k];
    return rgb;
}

}  // namespace bk
