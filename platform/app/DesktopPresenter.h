#pragma once
#include "platform/audio/openal/AlAudio.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/engine/Backend.h"

namespace bk {

/// The desktop's end of a frame: draws the scene and UI with OpenGL and mirrors the audio
/// sources on OpenAL. The window loop swaps the buffers afterwards.
class DesktopPresenter final : public Presenter {
public:
    DesktopPresenter(GlRenderer& renderer, AlAudio& audio) : renderer_(renderer), audio_(audio) {}
    void present(const FrameView& frame) override;
    /// The drawable size in pixels for the next frames.
    void setSize(int w, int h) { w_ = w, h_ = h; }

private:
    GlRenderer& renderer_;
    AlAudio& audio_;
    int w_ = 1, h_ = 1;
};

}  // namespace bk
