/*
 * Keeps what scripts ask of a body, as velocities or pending forces, until the world's step reads
 * it, and tells the world when bodies and colliders come and go. Joining looks the world up
 * through the services; leaving goes through the link in impl_, so a component leaves the world it
 * joined even if another is installed by then.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace bk {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The link is null once a world that went first has cleared it, and impl_ itself may be empty.
    // True means the component is going for good, false in deactivated() that it may return.
    if (impl_ && impl_->world) impl_->world->dropBody(*this, true);
}

void Rigidbody::addForce(Vector3 f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Impulse: velocity_ += f / (mass > 0 ? mass : 1.0f); break;
        case ForceMode::VelocityChange: velocity_ += f; break;
        case ForceMode::Force: pendingForce_ += f; break;
        // Scaled up by the mass because the step divides by it again: with mass 2, an acceleration
        // of 3 is stored as a force of 6.
        case ForceMode::Acceleration: pendingForce_ += f * (mass > 0 ? mass : 1.0f); break;
    }
}

void Rigidbody::addTorque(Vector3 t, ForceMode mode) {
    switch (mode) {
        case ForceMode::Impulse:
        case ForceMode::VelocityChange: angularVelocity_ += t; break;
        default: pendingTorque_ += t; break;
    }
}

void Rigidbody::inspect(Inspector& in) {
    in.computed("velocity", [this] { return velocity_; });
    in.computed("angularVelocity", [this] { return angularVelocity_; });
    in.field("mass", mass);
    in.field("useGravity", useGravity);
    in.field("isKinematic", isKinematic);
    in.field("drag", drag);
    in.field("continuous", continuous);
}

namespace {
// The installed world, when it is one that mirrors components (a Bullet world).
PhysicsBridge* bridgeOf(const Component& c) { return dynamic_cast<PhysicsBridge*>(c.services().physics); }
}  // namespace

void Rigidbody::activated() {
    // Without a world that is a bridge the cast gives null and the body simply stays out.
    if (PhysicsBridge* w = bridgeOf(*this)) w->bodyActivated(*this);
}

void Rigidbody::deactivated() {
    if (impl_ && impl_->world) impl_->world->dropBody(*this, false);
}

Collider::Collider() = default;

Collider::~Collider() {
    if (impl_ && impl_->world) impl_->world->dropCollider(*this, true);
}

void Collider::activated() {
    if (PhysicsBridge* w = bridgeOf(*this)) w->colliderActivated(*this);
}

void Collider::deactivated() {
    if (impl_ && impl_->world) impl_->world->dropCollider(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void CapsuleCollider::inspect(Inspector& in) {
    in.field("radius", radius);
    in.field("height", height);
    in.field("direction", direction);
    in.field("isTrigger", isTrigger);
}
void BoxCollider::inspect(Inspector& in) {
    in.field("size", size);
    in.field("isTrigger", isTrigger);
}
void MeshCollider::inspect(Inspector& in) { in.field("isTrigger", isTrigger); }

}  // namespace bk
