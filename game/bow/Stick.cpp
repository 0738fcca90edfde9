/*
 * Flies an arrow while it has a Rigidbody and pins it to what it hit once that body is gone;
 * update picks between the two by the body alone. onCollisionEnter makes the switch, leaving an
 * anchor object under the thing hit, whose pose update then copies. Shoot hands over the charge at
 * release, and the first GetCharge takes it.
 */
#include "game/bow/Stick.h"

#include "game/bow/ArrowKind.h"
#include "game/bow/DrawRules.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"

namespace bk {

void Stick::Charged(float c) { charged = chargeForDraw(c); }

float Stick::GetCharge() {
    float c = charged;
    charged = 1;
    return c;
}

void Stick::start() {
    // Hidden until it has been turned along its path once, so it never shows a wrong pose.
    if (auto* r = gameObject().getComponent<MeshRenderer>()) r->visible = false;
}

void Stick::update() {
    // Stops at the largest int, so count equals 2 just once: in the update after the one that
    // first turned the arrow.
    count = addSat(count, 1);
    if (objRotate == 0) {
        objRotate = random().range(-1000.0f, 1000.0f);
        objRotation = transform().eulerAngles().z;
    }
    if (count == 2)
        if (auto* r = gameObject().getComponent<MeshRenderer>()) r->visible = true;

    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) {
        // Stuck: ride on the anchor; when the thing that was hit is gone, so is the arrow.
        if (Anchor) {
            transform().setPosition(Anchor->transform().position());
            transform().setRotation(Anchor->transform().rotation());
        } else {
            scene().destroy(&gameObject());
        }
        return;
    }

    // The new heading does not keep the roll, so objRotation carries it from frame to frame: 10°
    // at 500° a second over a 0.02 s frame becomes 20°.
    transform().setRotation(Quaternion::lookRotation(body->velocity()));
    const Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, objRotation + objRotate * time().deltaTime()});
    objRotation = transform().eulerAngles().z;
}

void Stick::onCollisionEnter(const Collision& c) {
    // Contacts recorded in the same step as the first one arrive after it; the arrow has stuck already.
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body || !c.gameObject) return;
    CapsuleCollider* capsule = gameObject().getComponent<CapsuleCollider>();
    if (capsule) capsule->setEnabled(false);

    GameObject& anchor = scene().createObject("ArrowAnchor");
    anchor.transform().setPosition(transform().position());
    anchor.transform().setRotation(transform().rotation());
    Anchor = &anchor;
    // The anchor has the arrow's pose before it is parented, and then moves with the object hit.
    // The arrow copies only position and rotation, never that object's scale.
    anchor.transform().setParent(&c.gameObject->transform(), true);

    if (capsule) scene().destroy(capsule);
    scene().destroy(body);
    if (auto* trail = gameObject().getComponent<TrailRenderer>()) scene().destroy(trail);
}

void Stick::onDisable() {
    // Mere disabling keeps the anchor, which a stuck arrow needs to go on riding once it is
    // enabled again.
    if (isDestroyed() && Anchor) scene().destroy(Anchor.get());
}

void Stick::onTriggerEnter(Collider& other) {
    log().debug("0");
    if (!isFireArrow(gameObject())) return;
    log().debug("1");
    GameObject& spill = other.gameObject();
    if (!spill.compareTag("Oil")) return;
    log().debug("2");
    // Makes oilBurns true for this spill, which lets it set touching spills alight.
    if (GameObject* fire = spill.child(0)) fire->setActive(true);
}

void Stick::inspect(Inspector& in) {
    in.field("Anchor", Anchor);
    in.field("objRotate", objRotate);
    in.field("objRotation", objRotation);
    in.field("charged", charged);
    in.field("count", count);
    in.op("Charged", &Stick::Charged, this);
    in.op("GetCharge", &Stick::GetCharge, this);
}

}  // namespace bk
