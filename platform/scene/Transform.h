#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Quaternion.h"
#include "platform/core/SameBits.h"

namespace bk {

class GameObject;

/// Position, rotation and scale of a game object, local to its parent. World values are
/// composed through the parent chain when asked for and kept until this transform or one of its
/// ancestors changes (each change takes a new number from a running count; a kept value is good
/// while nothing on the chain changed after it was worked out), so they are exactly what
/// composing them again would give.
class Transform {
public:
    /// Every object's own; made with it.
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    /// The object it belongs to.
    GameObject& gameObject() const { return *owner_; }

    // Setting the value a transform already has (to the bit) is no change: what was worked out
    // from it still holds.
    /// Position in the parent's space.
    Vector3 localPosition() const { return localPosition_; }
    /// Sets the position in the parent's space.
    void setLocalPosition(Vector3 p) {
        if (sameBits(p, localPosition_)) return;
        localPosition_ = p;
        positionChanged_ = changed();
    }
    /// Rotation in the parent's space.
    Quaternion localRotation() const { return localRotation_; }
    /// Sets the rotation in the parent's space.
    void setLocalRotation(Quaternion q) {
        q = q.normalized();
        if (sameBits(q, localRotation_)) return;
        localRotation_ = q;
        rotationChanged_ = changed();
    }
    /// Scale along its own axes.
    Vector3 localScale() const { return localScale_; }
    /// Sets the scale along its own axes.
    void setLocalScale(Vector3 s) {
        if (sameBits(s, localScale_)) return;
        localScale_ = s;
        scaleChanged_ = changed();
    }
    /// Local Euler angles in degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    /// Sets the rotation in the parent's space from Euler angles in degrees.
    void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::euler(e)); }

    /// Position in the world.
    Vector3 position() const;
    /// Moves it to a world position.
    void setPosition(Vector3 p);
    /// Rotation in the world.
    Quaternion rotation() const;
    /// Turns it to a world rotation.
    void setRotation(Quaternion q);
    /// World Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    /// Turns it to world Euler angles in degrees.
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::euler(e)); }
    /// World scale, ignoring skew from rotated parents.
    Vector3 lossyScale() const;

    /// Its z axis in the world.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    /// Its y axis in the world.
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Its x axis in the world.
    Vector3 right() const { return rotation() * Vector3::right(); }

    /// Turns about the object's own axes by Euler angles in degrees.
    void rotate(float xDeg, float yDeg, float zDeg) { rotate(Vector3{xDeg, yDeg, zDeg}); }
    /// Turns it about its own axes by Euler angles in degrees.
    void rotate(Vector3 eulerDeg) { setLocalRotation(localRotation_ * Quaternion::euler(eulerDeg)); }
    /// Turns about an axis given in the object's own space.
    void rotate(Vector3 axis, float angleDeg) { setLocalRotation(localRotation_ * Quaternion::angleAxis(angleDeg, axis)); }
    /// Turns about a world axis.
    void rotateWorld(Vector3 axis, float angleDeg) { setRotation(Quaternion::angleAxis(angleDeg, axis) * rotation()); }
    /// Turns about a world axis through a world point, moving and turning the object.
    void rotateAround(Vector3 point, Vector3 axis, float angleDeg);
    /// Turns so forward points at target and up is as close to worldUp as possible.
    void lookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    /// Moves by a world offset.
    void translate(Vector3 worldOffset) { setPosition(position() + worldOffset); }

    /// A point of its space in the world.
    Vector3 transformPoint(Vector3 local) const;
    /// A world point in its space.
    Vector3 inverseTransformPoint(Vector3 world) const;
    /// A direction of its space in the world (rotation only).
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    /// A world direction in its space (rotation only).
    Vector3 inverseTransformDirection(Vector3 world) const { return Quaternion::inverse(rotation()) * world; }

    /// The parent's transform, or null at a root.
    Transform* parent() const;
    /// Re-parents (null makes a root). With worldPositionStays the world pose is kept, otherwise
    /// the local pose is kept and the world pose moves with the new parent.
    void setParent(Transform* p, bool worldPositionStays = true);
    /// The number of its children.
    int childCount() const;
    /// Child i's transform, in the order added.
    Transform* child(int i) const;
    /// A descendant by "/"-separated names, or null.
    Transform* find(std::string_view path) const;

    /// The number of the last change to this transform or any of its ancestors: the world pose
    /// is the same as long as this is.
    uint64_t changedAt() const;

private:
    /// Takes the next number of the running count for a change of this transform.
    uint64_t changed() { return changed_ = ++clock_; }
    /// Whether a value worked out at `at` still holds, given when this transform's own part of it
    /// last changed: nothing on the parent chain changed after it.
    bool holds(uint64_t at, uint64_t own) const;
    /// A kept world value: worked out again by `compose` unless it still holds.
    template <class T, class Compose>
    const T& kept(T& value, uint64_t& at, uint64_t own, Compose compose) const {
        if (!holds(at, own)) {
            value = compose();
            at = clock_;
        }
        return value;
    }
    Vector3 composePosition() const;
    Quaternion composeRotation() const;
    Vector3 composeScale() const;
    /// The world scale's reciprocals (0 for a zero scale), as inverseTransformPoint uses them.
    Vector3 inverseScale() const;

    static inline uint64_t clock_ = 0;

    GameObject* owner_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    // When this transform last changed at all (parent included), and which of its own parts.
    uint64_t changed_ = ++clock_;
    uint64_t positionChanged_ = changed_, rotationChanged_ = changed_, scaleChanged_ = changed_;
    // Kept world values and when each was worked out (0: never).
    mutable uint64_t positionAt_ = 0, rotationAt_ = 0, scaleAt_ = 0, inverseScaleAt_ = 0;
    mutable Vector3 position_{}, scale_{}, inverseScale_{};
    mutable Quaternion rotation_{};
};

}  // namespace bk
