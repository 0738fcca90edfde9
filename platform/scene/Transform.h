#pragma once
#include <string_view>

#include "platform/core/Quaternion.h"

namespace bk {

class GameObject;

/// Position, rotation and scale of a game object, local to its parent. World values are
/// composed through the parent chain on demand.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }
    /// Local Euler angles in degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::euler(e)); }

    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    /// World Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::euler(e)); }
    /// World scale, ignoring skew from rotated parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    /// Turns about the object's own axes by Euler angles in degrees.
    void rotate(float xDeg, float yDeg, float zDeg) { rotate(Vector3{xDeg, yDeg, zDeg}); }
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

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(Vector3 world) const { return Quaternion::inverse(rotation()) * world; }

    /// The parent's transform, or null at a root.
    Transform* parent() const;
    /// Re-parents (null makes a root). With worldPositionStays the world pose is kept, otherwise
    /// the local pose is kept and the world pose moves with the new parent.
    void setParent(Transform* p, bool worldPositionStays = true);
    int childCount() const;
    Transform* child(int i) const;
    /// A descendant by "/"-separated names, or null.
    Transform* find(std::string_view path) const;

private:
    GameObject* owner_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace bk
