/*
 * Turns a falling oil arrow into a splash and a spill at ground level, then removes the arrow
 * after a delay.
 */
#include "game/bow/oilSplat.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void oilSplat::update() {
    const Vector3 p = transform().position();
    // The flag keeps the arrow, still below zero on later frames, from spilling again.
    if (p.y <= 0 && !splat) {
        splat = true;
        if (splatEffect.valid()) scene().instantiate(splatEffect, {p.x, 0, p.z}, Quaternion{});
        if (oil.valid()) scene().instantiate(oil, p, Quaternion{});   // oilPosition puts it on the ground
    }
    if (!splat) return;
    timer -= time().deltaTime();
    if (timer <= 0) scene().destroy(&gameObject());
}

void oilSplat::inspect(Inspector& in) {
    in.field("oil", oil);
    in.field("splatEffect", splatEffect);
    in.field("splat", splat);
    in.field("timer", timer);
}

}  // namespace bk
