/*
 * Poses its object in lateUpdate from the main camera's parent, and leaves it alone when there is
 * no such parent.
 */
#include "game/bow/BowArrowNoRotate.h"

#include <algorithm>

#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

void BowArrowNoRotate::lateUpdate() {
    Camera* cam = Camera::main(scene());
    Transform* rig = cam ? cam->gameObject().transform().parent() : nullptr;
    if (!rig) return;
    Transform& t = transform();
    // A frame of 0.02 s covers a tenth of the remaining turn; the cap stops long frames
    // overshooting. Only the pitch of this blend survives the next lines.
    t.setRotation(Quaternion::lerp(t.rotation(), rig->rotation(), std::min(1.0f, 5 * time().deltaTime())));
    const Vector3 e = t.localEulerAngles();
    t.setLocalEulerAngles({e.x, rig->eulerAngles().y, 0});
    t.setPosition(rig->forward() * 2 + Vector3{0, 44, 0});
}

}  // namespace bk
