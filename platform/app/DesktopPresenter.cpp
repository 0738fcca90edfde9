#include "platform/app/DesktopPresenter.h"

#include "platform/render/Components.h"

namespace bk {

void DesktopPresenter::show() {
    if (!drawn_) return;
    window_.swap();
    drawn_ = false;
}

void DesktopPresenter::present(Engine& engine) {
    show();
    renderer_.render(engine.scene(), w_, h_, engine.services().quality.level());
    drawn_ = true;
    Vector3 pos;
    Quaternion rot;
    if (const Camera* cam = Camera::main(engine.scene())) {
        pos = cam->transform().position();
        rot = cam->transform().rotation();
    }
    audio_.sync(engine.scene(), pos, rot);
}

}  // namespace bk
