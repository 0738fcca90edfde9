/*
 * Turns the draw time from Shoot into one pull value and applies it to both the strings' z scale
 * and the nocked arrow, so the two move together.
 */
#include "game/bow/StringPull.h"

#include <algorithm>

#include "game/bow/Shoot.h"
#include "platform/scene/GameObject.h"

namespace bk {

// The clamp takes in the slightly negative time Shoot::fallBack can leave; with the default pulls,
// 0.5 s gives 0.12 + 0.5 × 0.5 = 0.37.
float StringPull::pullFor(float drawTime) const {
    return restPull + (fullPull - restPull) * std::clamp(drawTime, 0.0f, 1.0f);
}

void StringPull::lateUpdate() {
    const float pull = pullFor(shoot ? shoot->GetDrawTime() : 0);
    for (const Ref<GameObject>& s : strings) {
        if (!s) continue;
        Transform& t = s->transform();
        const Vector3 scale = t.localScale();
        if (scale.z != pull) t.setLocalScale({scale.x, scale.y, pull});
    }
    if (nocked) {
        Transform& t = nocked->transform();
        // The local rotation turns the offset into the parent's axes; with the default values a
        // full pull puts the arrow 0.5 behind nockedZ.
        t.setLocalPosition(t.localRotation() * Vector3{0, 0, nockedZ - bowScale * (pull - restPull)});
    }
}

void StringPull::inspect(Inspector& in) {
    in.field("restPull", restPull);
    in.field("fullPull", fullPull);
}

}  // namespace bk
