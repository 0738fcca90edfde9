#pragma once
#include <string>
#include <vector>

#include "platform/scene/RenderStats.h"
#include "platform/render/gl/GlScene.h"
#include "platform/render/gl/GlUi.h"

namespace bk {

class Scene;
class Log;
class QualitySettings;

/// The whole picture of a frame: every camera in depth order into an off-screen buffer (at the
/// quality level's render scale and multisampling), shown in the window, then the UI on top at
/// full resolution. Needs a current GL context whose functions are loaded.
class GlRenderer {
public:
    GlRenderer() = default;
    /// Frees its framebuffers and GL objects.
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Starts reading the files the UI draws with on a thread of their own, before there is a GL
    /// context (optional: init() reads whatever was not started).
    void startLoading() { ui_.startLoading(); }
    /// Builds the scene's and the UI's shaders and the final copy; false (with `error`) when one fails.
    bool init(Log& log, std::string* error);
    /// Draws the scene and UI into the default framebuffer of w × h pixels and hands the commands
    /// to the driver.
    void render(const Scene& scene, int w, int h, const QualitySettings& quality);
    /// Reads the default framebuffer as RGB rows from the top (call after render, before swapping).
    std::vector<unsigned char> readPixels(int w, int h) const;

    /// The draws and triangles of the last frame rendered (the stats overlay's own left out).
    const RenderStats& lastFrame() const { return drawn_; }
    /// Shows or hides the stats overlay at the left edge.
    void showStats(bool on) { statsShown_ = on; }
    /// Whether the stats overlay shows.
    bool statsShown() const { return statsShown_; }
    /// Frames per second and the milliseconds of work in a frame, as the backend measured them,
    /// for the stats overlay.
    void setFrameTimes(float fps, float frameMs) { fps_ = fps, frameMs_ = frameMs; }

private:
    void ensureTargets(int w, int h, int samples);
    void releaseTargets();

    GlSceneRenderer scene_;
    GlUiRenderer ui_;
    GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;      ///< drawn into (multisampled when asked)
    GLuint resolveFbo_ = 0;                            ///< resolves into the picture, when multisampled
    GLuint picture_ = 0;                               ///< the scene's picture, shown in the window
    GlProgram copy_;                                   ///< shows a picture of the window's size
    GLuint copyVao_ = 0;
    int targetW_ = 0, targetH_ = 0, targetSamples_ = -1, maxSamples_ = 0;
    int frames_ = 0;
    RenderStats drawn_;
    bool statsShown_ = false;
    float fps_ = 0, frameMs_ = 0;
};

}  // namespace bk
