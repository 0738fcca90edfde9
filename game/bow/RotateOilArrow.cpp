/*
 * Points the arrow along its body's velocity each frame and adds a roll that it keeps itself.
 * Without a rigidbody the rotation is left alone.
 */
#include "game/bow/RotateOilArrow.h"

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace bk {

void RotateOilArrow::update() {
    // Zero doubles as the mark for "not drawn yet", so the spin rate and starting roll are
    // normally taken once.
    if (objRotate == 0) {
        objRotate = random().range(-1000.0f, 1000.0f);
        objRotation = transform().eulerAngles().z;
    }
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    // This replaces the whole rotation, roll included, which is why the roll is kept in
    // objRotation and put back below.
    transform().setRotation(Quaternion::lookRotation(body->velocity()));
    const Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, objRotation + objRotate * time().deltaTime()});
    objRotation = transform().eulerAngles().z;
}

void RotateOilArrow::inspect(Inspector& in) {
    in.field("objRotate", objRotate);
    in.field("objRotation", objRotation);
}

}  // namespace bk
