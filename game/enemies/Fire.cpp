/*
 * Runs a burning catapult along a single clock that starts at 1, so flattening begins 8 seconds
 * after ignition and removal follows at 10. Damage goes through Health each frame, alongside the
 * visual stages.
 */
#include "game/enemies/Fire.h"

#include "game/enemies/Health.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void Fire::start() {
    Transform& tr = transform();
    if (fire.valid()) f = scene().instantiate(fire, tr.position(), tr.rotation());
    initialScale = tr.localScale();
}

void Fire::update() {
    Transform& tr = transform();
    // The flame follows the catapult without being its child, so it is not squashed with it.
    if (f) f->transform().setPosition(tr.position());
    timer += time().deltaTime();
    if (timer > 9) {
        // Starts at 1, so the height does not jump: at 9.5 the divisor is 2.25 and about 44
        // percent of the height is left.
        float s = timer - 8;
        tr.setLocalScale({initialScale.x, initialScale.y / (s * s), initialScale.z});
    }
    if (timer >= 10) {
        if (f)
            if (auto* ps = f->getComponentInChildren<ParticleSystem>(true)) ps->startLifetime = 0;
        tr.setLocalScale({0, 0, 0});
        if (auto* r = gameObject().getComponent<MeshRenderer>()) r->visible = false;
    }
    if (timer >= 11) {
        if (f) scene().destroy(f.get());
        scene().destroy(&gameObject());
    }
    // A full catapult's 250 points last 5 seconds, so it normally dies before it flattens; later
    // calls do not repeat the death.
    if (auto* h = gameObject().getComponent<Health>()) h->damage(50 * time().deltaTime());
}

void Fire::inspect(Inspector& in) {
    in.field("fire", fire);
    in.field("timer", timer);
    in.field("initialScale", initialScale);
    in.field("f", f);
}

}  // namespace bk
