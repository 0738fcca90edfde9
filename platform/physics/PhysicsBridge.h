#pragma once
#include "platform/physics/Physics.h"

namespace bk {

/// What the components tell the world that simulates them. Kept free of Bullet types so the
/// component code needs no Bullet header.
class PhysicsBridge {
public:
    /// The world that implements it goes first at shutdown and cuts the components' links.
    virtual ~PhysicsBridge() = default;
    /// The component became live (enabled, on an active object): it takes part from the next step.
    virtual void bodyActivated(Rigidbody& b) = 0;
    /// The collider became live: it takes part from the next step.
    virtual void colliderActivated(Collider& c) = 0;
    /// The collider stops taking part at once (disabled, deactivated or destroyed).
    virtual void dropCollider(Collider& c, bool destroyed) = 0;
    /// The body stops being simulated at once; its colliders become static or join another body.
    virtual void dropBody(Rigidbody& b, bool destroyed) = 0;
};

/// A component's link to the world state that mirrors it; the world clears it when it goes first.
struct Rigidbody::Impl {
    PhysicsBridge* world = nullptr;   ///< the world it is in, or null
    void* state = nullptr;            ///< the world's own record of it
};

/// A collider's link, as a body's.
struct Collider::Impl {
    PhysicsBridge* world = nullptr;   ///< the world it is in, or null
    void* state = nullptr;            ///< the world's own record of it
};

}  // namespace bk
