#include "platform/physics/Physics.h"

#include "platform/scene/GameObject.h"

namespace bk {

// Placeholders until the Bullet world defines what it keeps per body and collider.
struct Rigidbody::Impl {};
struct Collider::Impl {};

Rigidbody::~Rigidbody() = default;

void Rigidbody::addForce(Vector3 f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Impulse: velocity_ += f / (mass > 0 ? mass : 1.0f); break;
        case ForceMode::VelocityChange: velocity_ += f; break;
        case ForceMode::Force: pendingForce_ += f; break;
        case ForceMode::Acceleration: pendingForce_ += f * mass; break;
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
    in.field("mass", mass);
    in.field("useGravity", useGravity);
    in.field("isKinematic", isKinematic);
}

void Rigidbody::deactivated() {}

Collider::~Collider() = default;
void Collider::deactivated() {}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void CapsuleCollider::inspect(Inspector& in) {
    in.field("radius", radius);
    in.field("height", height);
}
void BoxCollider::inspect(Inspector& in) { in.field("size", size); }
void MeshCollider::inspect(Inspector&) {}

}  // namespace bk

namespace bk {
namespace {
// Placeholder until the Bullet world lands: bodies fall under gravity, nothing collides.
class NullWorld final : public PhysicsWorld {
public:
    void ignoreCollision(Collider&, Collider&, bool) override {}
    void simulate(Engine&) override {}
};
}  // namespace
std::unique_ptr<PhysicsWorld> makeBulletWorld() { return std::make_unique<NullWorld>(); }
}  // namespace bk
