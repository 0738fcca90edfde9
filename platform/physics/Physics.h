#pragma once
#include <memory>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/PhysicsSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace bk {

class Rigidbody;
class Collider;
class GameObject;

/// How a force or impulse is applied, as common game engines name the modes.
enum class ForceMode {
    Force,           ///< mass-dependent, applied over the next step (units: newtons)
    Impulse,         ///< instant: velocity changes by impulse / mass
    VelocityChange,  ///< instant: velocity changes by the vector itself, whatever the mass
    Acceleration,    ///< mass-independent, over the next step
};

/// A simulated body. Without a script moving its object, the object follows the body; when a
/// script moves the object (or the body is kinematic), the body follows the object.
class Rigidbody final : public Component {
    BK_COMPONENT(Rigidbody)
public:
    /// Not yet part of the world; it joins when it becomes live.
    Rigidbody();
    /// Leaves the world at once.
    ~Rigidbody() override;

    float mass = 1;                 ///< kilograms; must be above 0
    /// Falls by the world's gravity.
    bool useGravity = true;
    bool isKinematic = false;       ///< moved only by its object's transform (see PhysicsWorld for its contacts)
    float drag = 0;                 ///< linear damping per second
    /// Damping of the angular velocity per second.
    float angularDrag = 0.05f;
    bool continuous = false;        ///< sweep fast, small bodies so they never pass through thin targets
    /// Contacts never turn it.
    bool freezeRotation = false;

    /// World units per second; read back after every physics step.
    Vector3 velocity() const { return velocity_; }
    /// Sets the velocity, world units per second.
    void setVelocity(Vector3 v) { velocity_ = v; }
    Vector3 angularVelocity() const { return angularVelocity_; }   ///< radians per second, world axes
    /// Sets the angular velocity, radians per second about the world axes.
    void setAngularVelocity(Vector3 w) { angularVelocity_ = w; }
    /// Impulse and VelocityChange change velocity() at once; Force and Acceleration act over the next step.
    void addForce(Vector3 f, ForceMode mode = ForceMode::Force);
    /// VelocityChange and Impulse change angularVelocity() at once; the others act over the next step.
    void addTorque(Vector3 t, ForceMode mode = ForceMode::Force);

    void inspect(Inspector& in) override;

    // Physics side.
    Vector3 pendingForce_{}, pendingTorque_{};
    struct Impl;
    std::unique_ptr<Impl> impl_;

protected:
    void activated() override;
    void deactivated() override;

private:
    Vector3 velocity_{}, angularVelocity_{};
};

/// Base of the collider shapes. A collider on a child belongs to the nearest rigid body above it
/// (or is static without one). A trigger reports overlaps instead of colliding.
class Collider : public Component {
public:
    /// Not yet part of the world; it joins when it becomes live.
    Collider();
    /// Leaves the world at once.
    ~Collider() override;
    bool isTrigger = false;         ///< reports enter, stay and exit overlaps instead of colliding
    Vector3 center{};               ///< offset in the object's space

    /// The rigid body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;

protected:
    void activated() override;
    void deactivated() override;
};

/// A capsule along an axis of its object: the height includes both caps.
class CapsuleCollider final : public Collider {
    BK_COMPONENT(CapsuleCollider)
public:
    /// Radius and full height (caps included), in its object's units.
    float radius = 0.5f, height = 2;
    int direction = 1;              ///< 0 along x, 1 along y, 2 along z
    /// Lists `radius`, `height`, `direction` and `isTrigger` for scripted runs.
    void inspect(Inspector& in) override;
};

/// A box round its object's origin, moved by the collider's `center`.
class BoxCollider final : public Collider {
    BK_COMPONENT(BoxCollider)
public:
    /// Edge lengths along its object's axes.
    Vector3 size{1, 1, 1};
    /// Lists `size` and `isTrigger` for scripted runs.
    void inspect(Inspector& in) override;
};

/// A triangle mesh: static when it has no rigid body, a convex hull of the mesh on a moving body.
/// A mesh without triangles takes no part (and says so in the log).
class MeshCollider final : public Collider {
    BK_COMPONENT(MeshCollider)
public:
    /// The triangles it collides with (their convex hull on a moving body).
    MeshPtr mesh;
    /// Lists its trigger flag for scripted runs.
    void inspect(Inspector& in) override;
};

/// Where two colliders touch.
struct ContactPoint {
    /// The point and the contact's normal, in the world.
    Vector3 point, normal;
};

/// What a contact-begin hook receives: the other collider and where they touched.
struct Collision {
    Collider* collider = nullptr;        ///< the other collider
    GameObject* gameObject = nullptr;    ///< the other collider's object
    Rigidbody* rigidbody = nullptr;      ///< the other collider's body, or null
    /// The two bodies' velocity relative to each other at the contact.
    Vector3 relativeVelocity{};
    std::vector<ContactPoint> contacts;  ///< at least one
};

/// The physics world as behaviours see it (reached through Component::physics()).
/// Each fixed step: contact-begin once per pair per touching period; trigger enter on the first
/// step of an overlap, stay on every step of it (the first included), exit on the step it ends.
/// A kinematic body collides with, and reports contacts with, dynamic bodies only; it reports
/// triggers like any body. Nothing can push it, so it neither collides nor reports contacts with
/// static colliders or other kinematic bodies. A body that stops being kinematic reports its new
/// touches with those in its first step without being pushed by them yet, so a contact hook can
/// ignore them first (a dying enemy passes through the tower it stood in).
class PhysicsWorld : public PhysicsSystem {
public:
    /// Stops (or resumes) contacts between two colliders, at once, also while they touch.
    virtual void ignoreCollision(Collider& a, Collider& b, bool ignore = true) = 0;
    /// Acceleration of every body with useGravity, units per second squared.
    Vector3 gravity{0, -9.81f, 0};
    /// Most fixed steps one frame runs; time beyond them is dropped.
    int maxStepsPerFrame = 8;
};

/// A world over Bullet (defined in physics/bullet).
std::unique_ptr<PhysicsWorld> makeBulletWorld();

}  // namespace bk
