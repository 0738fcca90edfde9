/*
 * Keeps a shield in the hand's pose and gathers damage from arrows and fire in one health value.
 * Collisions and triggers only lower health or set the fire flag; lateUpdate applies the burning
 * and is the one place that removes the shield.
 */
#include "game/enemies/shield.h"

#include "game/bow/ArrowKind.h"
#include "game/bow/Stick.h"
#include "game/enemies/EnemyRules.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void shield::lateUpdate() {
    // After the knight's animator has placed the hand this frame.
    if (hand) {
        transform().setPosition(hand->transform().position());
        transform().setEulerAngles(hand->transform().eulerAngles());
    }
    // The drain does not grow with the number of flames: a full 200 hit points burn away in eight
    // seconds.
    if (fire) health -= 25 * time().deltaTime();
    if (health <= 0) scene().destroy(&gameObject());
}

// The flame becomes a child of the shield and so moves with it. The shield burns even when no
// flame template is set.
void shield::addFlame() {
    if (Fire.valid()) {
        Transform& tr = transform();
        if (GameObject* f = scene().instantiate(Fire, tr.position(), tr.rotation(), &gameObject()))
            f->transform().setLocalScale({1, 1, 1});
    }
    fire = true;
}

void shield::onCollisionEnter(const Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag("Arrow")) return;
    float charge = 1;
    if (auto* s = c.gameObject->getComponent<Stick>()) charge = s->GetCharge();
    bool fireArrow = isFireArrow(*c.gameObject);
    health -= shieldArrowDamage(charge, fireArrow);
    // Every fire arrow adds a flame, also on a shield that burns already.
    if (fireArrow) addFlame();
}

void shield::SetFire() {
    if (fire) return;
    addFlame();
}

void shield::onTriggerEnter(Collider& other) {
    log().debug("1");
    GameObject& g = other.gameObject();
    if (!g.compareTag("Oil")) return;
    log().debug("2");
    // Oil counts as burning when its first child is active.
    if (const GameObject* flame = g.child(0); flame && flame->activeSelf()) {
        log().debug("3");
        SetFire();
    }
}

void shield::inspect(Inspector& in) {
    in.field("hand", hand);
    in.field("health", health);
    in.field("fire", fire);
    in.field("Fire", Fire);
    in.op("SetFire", &shield::SetFire, this);
}

}  // namespace bk
