/*
 * Turns one frame into output in a fixed order: picture, then sound, then vibrations.
 */
#include "platform/app/DesktopPresenter.h"

#include "platform/render/Components.h"

namespace bk {

void DesktopPresenter::present(const FrameView& frame) {
    renderer_.render(frame.scene, w_, h_, frame.quality);
    // Without a main camera, the audio is synced with these default-constructed values.
    Vector3 pos;
    Quaternion rot;
    if (const Camera* cam = Camera::main(frame.scene)) {
        pos = cam->transform().position();
        rot = cam->transform().rotation();
    }
    audio_.sync(frame.scene, pos, rot);
    if (vibrate)
        for (const Vibration& v : frame.haptics.requested()) vibrate(v);
}

}  // namespace bk
