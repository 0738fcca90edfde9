#pragma once
#include <functional>

#include "platform/audio/openal/AlAudio.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/engine/Backend.h"

namespace bk {

/// The desktop's (and the browser's) end of a frame: draws the scene and UI with OpenGL, mirrors
/// the audio sources on OpenAL and plays the vibrations. The window loop swaps the buffers afterwards.
class DesktopPresenter final : public Presenter {
public:
    /// Draws with `renderer` and plays with `audio`, both the window's.
    DesktopPresenter(GlRenderer& renderer, AlAudio& audio) : renderer_(renderer), audio_(audio) {}
    /// Draws the frame, mirrors its audio sources and plays its vibrations.
    void present(const FrameView& frame) override;
    /// The drawable size in pixels for the next frames.
    void setSize(int w, int h) { w_ = w, h_ = h; }
    /// Plays one vibration of the frame: a controller's rumble in the window, the browser's
    /// vibration call on a phone; none where it is not set.
    std::function<void(const Vibration&)> vibrate;

private:
    GlRenderer& renderer_;
    AlAudio& audio_;
    int w_ = 1, h_ = 1;
};

}  // namespace bk
