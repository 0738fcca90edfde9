#pragma once
#include "platform/app/DesktopWindow.h"
#include "platform/audio/openal/AlAudio.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/scene/Engine.h"

namespace bk {

/// The desktop's end of a frame: draws the scene and UI with OpenGL and mirrors the audio
/// sources on OpenAL.
///
/// A frame's picture goes to the screen when the next frame is about to be drawn, after that
/// frame's game update: the drawing commands are handed to the driver at once, so a software
/// renderer fills the last pixels while the game updates instead of after. Until then the picture
/// stays in the back buffer, where screenshots read it.
class DesktopPresenter final : public Presenter {
public:
    DesktopPresenter(GlRenderer& renderer, AlAudio& audio, DesktopWindow& window)
        : renderer_(renderer), audio_(audio), window_(window) {}
    void present(Engine& engine) override;
    /// The drawable size in pixels for the next frames.
    void setSize(int w, int h) { w_ = w, h_ = h; }
    /// Shows the picture drawn last, if it is not shown yet.
    void show();

private:
    GlRenderer& renderer_;
    AlAudio& audio_;
    DesktopWindow& window_;
    int w_ = 1, h_ = 1;
    bool drawn_ = false;   ///< a picture waits in the back buffer
};

}  // namespace bk
