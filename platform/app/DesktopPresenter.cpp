#include "platform/app/DesktopPresenter.h"

#include "platform/render/Components.h"

namespace bk {

void DesktopPresenter::present(Engine& engine) {
    renderer_.render(engine.scene(), w_, h_, engine.services().quality);
    Vector3 pos;
    Quaternion rot;
    if (const Camera* cam = Camera::main(engine.scene())) {
        pos = cam->transform().position();
        rot = cam->transform().rotation();
    }
    audio_.sync(engine.scene(), pos, rot);
}

}  // namespace bk
