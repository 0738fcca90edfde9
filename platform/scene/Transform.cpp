/*
 * Works out world position, rotation and scale from the local values up the parent chain, and
 * turns world values set by callers back into local ones. A getter on a root returns the local
 * value directly; below a root it goes through kept(), which asks holds() and recomposes only when
 * something on the chain has a newer change number. World setters end in the local setters, which
 * store the value and take the new number.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk {
namespace {
// A scale of 0 gives 0 instead of infinity, so undoing a flattened axis yields 0 on that axis.
float safeInv(float v) { return std::abs(v) < 1e-12f ? 0.0f : 1.0f / v; }
}  // namespace

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

// The own part is compared by itself, but an ancestor counts with its last change of whatever
// kind, since a parent's turn also moves its children. With at = 7, a change numbered 7 is already
// included and one numbered 8 makes the value stale.
bool Transform::holds(uint64_t at, uint64_t own) const {
    if (own > at) return false;
    for (const GameObject* g = owner_->parent_; g; g = g->parent_)
        if (g->transform_.changed_ > at) return false;
    return true;
}

uint64_t Transform::changedAt() const {
    uint64_t at = changed_;
    for (const GameObject* g = owner_->parent_; g; g = g->parent_) at = std::max(at, g->transform_.changed_);
    return at;
}

// The world values are composed from the local ones up the chain, in this order, whether kept or
// not: a kept value is the same to the last bit.
Vector3 Transform::composePosition() const {
    Vector3 p = localPosition_;
    // Each step takes p from one object's space to its parent's: scale, then turn, then move.
    // Local (1,0,0) under an unturned root at (5,0,0) with scale 2 becomes (7,0,0).
    for (const GameObject* g = owner_->parent_; g; g = g->parent_) {
        const Transform& t = g->transform_;
        p = t.localRotation_ * Vector3::scale(t.localScale_, p) + t.localPosition_;
    }
    return p;
}

Quaternion Transform::composeRotation() const {
    Quaternion q = localRotation_;
    for (const GameObject* g = owner_->parent_; g; g = g->parent_) q = g->transform_.localRotation_ * q;
    return q;
}

Vector3 Transform::composeScale() const {
    Vector3 s = localScale_;
    for (const GameObject* g = owner_->parent_; g; g = g->parent_) s = Vector3::scale(g->transform_.localScale_, s);
    return s;
}

Vector3 Transform::position() const {
    if (!owner_->parent_) return localPosition_;
    return kept(position_, positionAt_, positionChanged_, [this] { return composePosition(); });
}

Quaternion Transform::rotation() const {
    if (!owner_->parent_) return localRotation_;
    return kept(rotation_, rotationAt_, rotationChanged_, [this] { return composeRotation(); });
}

Vector3 Transform::lossyScale() const {
    if (!owner_->parent_) return localScale_;
    return kept(scale_, scaleAt_, scaleChanged_, [this] { return composeScale(); });
}

Vector3 Transform::inverseScale() const {
    return kept(inverseScale_, inverseScaleAt_, scaleChanged_, [this] {
        Vector3 s = lossyScale();
        return Vector3{safeInv(s.x), safeInv(s.y), safeInv(s.z)};
    });
}

void Transform::setPosition(Vector3 p) {
    Transform* par = parent();
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quaternion q) {
    Transform* par = parent();
    setLocalRotation(par ? Quaternion::inverse(par->rotation()) * q : q);
}

Vector3 Transform::transformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::scale(lossyScale(), local);
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    Vector3 inv = inverseScale();
    Vector3 l = Quaternion::inverse(rotation()) * (world - position());
    return {l.x * inv.x, l.y * inv.y, l.z * inv.z};
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float angleDeg) {
    Quaternion q = Quaternion::angleAxis(angleDeg, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it is.
    if (d.sqrMagnitude() > 1e-12f) setRotation(Quaternion::lookRotation(d, worldUp));
}

void Transform::setParent(Transform* p, bool worldPositionStays) {
    GameObject* np = p ? &p->gameObject() : nullptr;
    GameObject* self = owner_;
    if (np == self->parent_) return;
    // Starting at np itself also catches a transform being made its own parent.
    for (GameObject* g = np; g; g = g->parent_)
        if (g == self) return;  // would make a cycle
    // Read before relinking: these compose through parent_, and afterwards would give the pose
    // under the new parent.
    Vector3 wp = position(), ws = lossyScale();
    Quaternion wr = rotation();
    if (self->parent_) std::erase(self->parent_->children_, self);
    self->parent_ = np;
    if (np) np->children_.push_back(self);
    // A new chain: nothing kept for this transform or below it holds.
    positionChanged_ = rotationChanged_ = scaleChanged_ = changed();
    self->scene().touch();
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        // Divides the new parent's scale out of the old world scale: 2 under a parent of scale 4
        // becomes a local 0.5. An axis on which the parent's scale is 0 becomes 0.
        Vector3 ps = np ? np->transform_.lossyScale() : Vector3::one();
        setLocalScale({ws.x * safeInv(ps.x), ws.y * safeInv(ps.y), ws.z * safeInv(ps.z)});
    }
    self->refreshLiveTree();
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::child(int i) const {
    GameObject* c = owner_->child(static_cast<size_t>(i));
    return c ? &c->transform_ : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    GameObject* g = owner_->find(path);
    return g ? &g->transform_ : nullptr;
}

}  // namespace bk
