#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Components.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/Scene.h"

namespace bk {

GlRenderer::~GlRenderer() {
    if (gl.DeleteFramebuffers) releaseTargets();
}

bool GlRenderer::init(Log& log, std::string* error) {
    if (!scene_.init(error)) return false;
    if (!ui_.init(log, error)) return false;
    gl.GetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    return true;
}

void GlRenderer::releaseTargets() {
    if (msFbo_) gl.DeleteFramebuffers(1, &msFbo_);
    if (resolveFbo_) gl.DeleteFramebuffers(1, &resolveFbo_);
    if (msColor_) gl.DeleteRenderbuffers(1, &msColor_);
    if (msDepth_) gl.DeleteRenderbuffers(1, &msDepth_);
    if (resolveColor_) gl.DeleteRenderbuffers(1, &resolveColor_);
    msFbo_ = resolveFbo_ = msColor_ = msDepth_ = resolveColor_ = 0;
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
    gl.GenFramebuffers(1, &msFbo_);
    gl.BindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    gl.GenRenderbuffers(1, &msColor_);
    storage(msColor_, samples, GL_RGBA8, w, h);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    gl.GenRenderbuffers(1, &msDepth_);
    storage(msDepth_, samples, GL_DEPTH_COMPONENT24, w, h);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    if (samples > 0) {
        gl.GenFramebuffers(1, &resolveFbo_);
        gl.BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        gl.GenRenderbuffers(1, &resolveColor_);
        storage(resolveColor_, 0, GL_RGBA8, w, h);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::render(const Scene& scene, int w, int h, const QualitySettings& quality) {
    if (w <= 0 || h <= 0) return;
    RenderDetail detail = RenderDetail::forLevel(quality.level(), quality.expensiveLevel());
    int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * detail.renderScale)));
    int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * detail.renderScale)));
    ensureTargets(sw, sh, detail.msaa);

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
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, source);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretching costs a software renderer a pass over the window; at the fastest level each scene
    // pixel simply becomes four, which is much cheaper there than filtering.
    const bool nearest = (sw == w && sh == h) || detail.pixelDoubling;
    gl.BlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, nearest ? GL_NEAREST : GL_LINEAR);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);

    ui_.draw(scene, w, h);
    gl.Flush();   // the driver may finish the picture while the game goes on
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
