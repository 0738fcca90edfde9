// Components to Bullet: each step brings the Bullet bodies, colliders and shapes in line with the live components.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk::bullet {

namespace {

/// Shapes smaller than this (an object scaled to nothing) silently take no part.
constexpr float kMinSize = 1e-4f;

Vector3 absv(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool samePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(std::fabs(qa.dot(qb)) - 1) < 1e-7;
}

bool isIdentity(const btTransform& t) { return samePose(t, btTransform::getIdentity()); }

/// Equal but for rounding (a script setting the pose an object already has): within a
/// hundredth of a millimetre and a millionth of a radian or so.
bool nearlySamePose(const btTransform& a, const btTransform& b) {
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(a.getOrigin()[i] - b.getOrigin()[i]) > 1e-5f) return false;
        for (int j = 0; j < 3; ++j)
            if (std::fabs(a.getBasis()[i][j] - b.getBasis()[i][j]) > 1e-6f) return false;
    }
    return true;
}

}  // namespace

void BulletWorld::sync(Scene& scene) {
    if (!scanned_) {
        // Components that went live before this world was installed.
        scanned_ = true;
        std::vector<Collider*> cols;
        for (GameObject* g : scene.objects()) {
            if (!g->activeInHierarchy()) continue;
            for (auto& c : g->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) touchBody(*rb);
                else if (auto* col = dynamic_cast<Collider*>(c.get())) cols.push_back(col);
            }
        }
        for (Collider* c : cols) touchCollider(*c);
    }
    // Components switched off unseen may be switched on unseen too (inside a build scope).
    if (!unseen_.empty())
        std::erase_if(unseen_, [&](Component* c) {
            if (!c->isActiveAndEnabled()) return false;
            if (auto* rb = dynamic_cast<Rigidbody*>(c)) touchBody(*rb);
            else touchCollider(*static_cast<Collider*>(c));
            return true;
        });
    // One pass over the colliders, then one over the bodies, each doing all its work for one
    // at a time (a thousand of them do not stay in the cache between passes). Whatever
    // stopped taking part without being told (switched off or destroyed inside a build scope;
    // objects switched off there are told when the scope closes) is dropped on the way.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        prefetchAhead(colliders_, i, [](const ColliderState& c) { return static_cast<const Component*>(c.collider); });
        ColliderState& cs = *colliders_[i];
        if (cs.dead) continue;
        if (switchedOff(*cs.collider)) {
            Collider& c = *cs.collider;
            dropCollider(c, false);
            if (!c.isDestroyed()) unseen_.push_back(&c);
            continue;
        }
        refreshCollider(cs);
        pushCollider(cs);
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        prefetchAhead(bodies_, i, [](const BodyState& b) { return static_cast<const Component*>(b.rb); });
        if (i + 2 < bodies_.size() && bodies_[i + 2]->body) __builtin_prefetch(bodies_[i + 2]->body.get(), 1);
        BodyState& bs = *bodies_[i];
        if (bs.dead) continue;
        if (switchedOff(*bs.rb)) {
            Rigidbody& rb = *bs.rb;
            dropBody(rb, false);
            if (!rb.isDestroyed()) unseen_.push_back(&rb);
            continue;
        }
        if (bs.body && bs.rb->isKinematic != bs.kinematic) bs.dirty = true;
        // A moving body with one collider on itself uses its shape directly; one whose
        // collider sits off its origin needs the compound.
        if (!bs.dirty && bs.body && bs.direct && !bs.kinematic &&
            !isIdentity(childPose(*bs.children[0], poseOf(bs.rb->transform()))))
            bs.dirty = true;
        if (bs.dirty) rebuild(bs);
        else if (bs.reshape) reshape(bs);
        pushBody(bs);
    }
    if (anyDead_) {
        anyDead_ = false;
        std::erase_if(colliders_, [](const auto& c) { return c->dead; });
        std::erase_if(bodies_, [](const auto& b) { return b->dead; });
    }
    retiredShapes_.clear();
    retiredArrays_.clear();
    retiredObjects_.clear();
    retiredBodies_.clear();
    retiredCompounds_.clear();
}

/// Asks for the memory the pass will read a few items ahead (states, their components, the
/// components' objects, each a separate allocation) so it arrives while earlier ones are done.
template <class State, class ComponentOf>
void BulletWorld::prefetchAhead(const std::vector<std::unique_ptr<State>>& states, size_t i, ComponentOf componentOf) {
    // A dead state's component may be gone already: only live ones are followed.
    size_t n = states.size();
    if (i + 8 < n) __builtin_prefetch(states[i + 8].get());
    if (i + 4 < n && !states[i + 4]->dead) __builtin_prefetch(componentOf(*states[i + 4]));
    if (i + 2 < n && !states[i + 2]->dead) __builtin_prefetch(&componentOf(*states[i + 2])->gameObject());
}

void BulletWorld::touchBody(Rigidbody& rb) {
    auto* bs = rb.impl_ ? static_cast<BodyState*>(rb.impl_->state) : nullptr;
    if (bs) return;
    auto owned = std::make_unique<BodyState>();
    bs = owned.get();
    bs->rb = &rb;
    bs->id = nextId_++;
    bodies_.push_back(std::move(owned));
    if (!rb.impl_) rb.impl_ = std::make_unique<Rigidbody::Impl>();
    rb.impl_->world = this;
    rb.impl_->state = bs;
    linkedBodies_.insert(&rb);
}

void BulletWorld::touchCollider(Collider& c) {
    if (stateOf(c)) return;
    auto owned = std::make_unique<ColliderState>();
    ColliderState* cs = owned.get();
    cs->collider = &c;
    cs->id = nextId_++;
    if (dynamic_cast<CapsuleCollider*>(&c)) cs->kind = ShapeKind::Capsule;
    else if (dynamic_cast<BoxCollider*>(&c)) cs->kind = ShapeKind::Box;
    else if (dynamic_cast<MeshCollider*>(&c)) cs->kind = ShapeKind::Mesh;
    colliders_.push_back(std::move(owned));
    if (!c.impl_) c.impl_ = std::make_unique<Collider::Impl>();
    c.impl_->world = this;
    c.impl_->state = cs;
    linkedColliders_.insert(&c);
}

void BulletWorld::retireShape(ColliderState& cs) {
    if (cs.shape) retiredShapes_.push_back(std::move(cs.shape));
    if (cs.meshArray) retiredArrays_.push_back(std::move(cs.meshArray));
}

/// The live body the collider moves with, or null. The Rigidbody it belongs to is looked up
/// again only when the objects from the collider up to that body (or to the root) changed, or
/// one of them had a component added or destroyed.
BodyState* BulletWorld::attachedBody(ColliderState& cs) {
    const GameObject* g = &cs.collider->gameObject();
    Rigidbody* rb = nullptr;
    bool remembered = false;
    if (cs.chainLength > 0) {
        const GameObject* at = g;
        size_t i = 0;
        for (; i < cs.chainLength && at == cs.chain[i] && at->componentsChangedAt() <= cs.chainAt; ++i) at = at->parent();
        if (i == cs.chainLength && (!cs.chainToRoot || !at)) {
            rb = cs.chainBody;
            remembered = true;
        }
    }
    if (!remembered) {
        rb = cs.collider->attachedRigidbody();
        const GameObject* stop = rb ? &rb->gameObject() : nullptr;
        size_t n = 0;
        const GameObject* at = g;
        uint64_t latest = 0;
        for (; at && n < ColliderState::kChain; at = at->parent()) {
            cs.chain[n++] = at;
            latest = std::max(latest, at->componentsChangedAt());
            if (at == stop) break;
        }
        bool complete = stop ? (n > 0 && cs.chain[n - 1] == stop) : (at == nullptr);
        cs.chainLength = complete ? n : 0;
        cs.chainToRoot = !stop;
        cs.chainBody = rb;
        cs.chainAt = latest;
    }
    BodyState* bs = rb && rb->impl_ ? static_cast<BodyState*>(rb->impl_->state) : nullptr;
    return bs && !bs->dead ? bs : nullptr;
}

void BulletWorld::refreshCollider(ColliderState& cs) {
    Collider& c = *cs.collider;
    BodyState* bs = attachedBody(cs);
    Signature sig = signature(cs, c, bs);
    if (cs.built && sig == cs.sig) return;

    if (cs.built && cs.body && sig.sameLayout(cs.sig)) {
        // Only the size changed (an enemy growing in): the body gets the new shape in place.
        retireShape(cs);
        cs.sig = sig;
        cs.usable = buildShape(cs, c, true);
        if (cs.usable) cs.body->reshape = true;
        else leaveBody(cs);
        return;
    }

    if (cs.object) {
        world_.removeCollisionObject(cs.object.get());
        retiredObjects_.push_back(std::move(cs.object));
    }
    leaveBody(cs);
    retireShape(cs);
    cs.built = true;
    cs.sig = sig;
    cs.trigger = c.isTrigger;
    cs.attached = bs;
    cs.usable = buildShape(cs, c, bs && !c.isTrigger);
    if (!cs.usable) return;
    if (bs && !c.isTrigger) {
        cs.body = bs;
        bs->children.push_back(&cs);
        bs->dirty = true;
        return;
    }
    cs.object = std::make_unique<btCollisionObject>();
    cs.object->setCollisionShape(cs.shape.get());
    cs.object->setUserPointer(&cs);
    cs.object->setUserIndex(kKindCollider);
    cs.object->setFriction(0.5f);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    cs.object->setCollisionFlags(flags);
    cs.object->setActivationState(ISLAND_SLEEPING);   // moved only by pushCollider
    cs.object->setWorldTransform(poseOf(c.transform()) * cs.offset);
    world_.addCollisionObject(cs.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

Signature BulletWorld::signature(const ColliderState& cs, Collider& c, const BodyState* bs) {
    Signature sig;
    Vector3 s = c.transform().lossyScale();
    sig.body = bs ? bs->id : 0;
    sig.trigger = c.isTrigger;
    sig.dims[0] = s.x;
    sig.dims[1] = s.y;
    sig.dims[2] = s.z;
    sig.dims[3] = c.center.x;
    sig.dims[4] = c.center.y;
    sig.dims[5] = c.center.z;
    switch (cs.kind) {
        case ShapeKind::Capsule: {
            auto& cap = static_cast<CapsuleCollider&>(c);
            sig.dims[6] = cap.radius;
            sig.dims[7] = cap.height;
            sig.dims[8] = static_cast<float>(cap.direction);
            break;
        }
        case ShapeKind::Box: {
            auto& box = static_cast<BoxCollider&>(c);
            sig.dims[6] = box.size.x;
            sig.dims[7] = box.size.y;
            sig.dims[8] = box.size.z;
            break;
        }
        case ShapeKind::Mesh: sig.mesh = static_cast<MeshCollider&>(c).mesh.get(); break;
        case ShapeKind::Other: break;
    }
    return sig;
}

bool BulletWorld::buildShape(ColliderState& cs, Collider& c, bool onBody) {
    Vector3 scale = c.transform().lossyScale();
    Vector3 s = absv(scale);
    cs.offset = btTransform(btQuaternion::getIdentity(), toBt(Vector3::scale(scale, c.center)));
    if (cs.kind == ShapeKind::Capsule) {
        auto* cap = static_cast<CapsuleCollider*>(&c);
        if (!(cap->radius > 0) || !(cap->height >= 0) || cap->direction < 0 || cap->direction > 2) {
            warn(&cs, c, "has radius " + floatText(cap->radius) + ", height " + floatText(cap->height) + " and direction " +
                             std::to_string(cap->direction) + ", which is not a usable capsule; it takes no part in physics");
            return false;
        }
        int d = cap->direction;
        float axis = d == 0 ? s.x : (d == 1 ? s.y : s.z);
        float across = d == 0 ? std::max(s.y, s.z) : (d == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
        float r = cap->radius * across, h = cap->height * axis;
        if (r < kMinSize) return false;
        float cylinder = std::max(0.0f, h - 2 * r);
        if (d == 0) cs.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (d == 1) cs.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        else cs.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        cs.minExtent = r;
    } else if (cs.kind == ShapeKind::Box) {
        auto* box = static_cast<BoxCollider*>(&c);
        if (!(box->size.x > 0) || !(box->size.y > 0) || !(box->size.z > 0)) {
            warn(&cs, c, "has size (" + floatText(box->size.x) + ", " + floatText(box->size.y) + ", " + floatText(box->size.z) +
                             "), which is not a usable box; it takes no part in physics");
            return false;
        }
        Vector3 half = Vector3::scale(box->size, s) * 0.5f;
        float m = std::min({half.x, half.y, half.z});
        if (m < kMinSize) return false;
        cs.shape = std::make_unique<btBoxShape>(toBt(half));
        cs.minExtent = m;
    } else if (cs.kind == ShapeKind::Mesh) {
        auto* mc = static_cast<MeshCollider*>(&c);
        const Mesh* mesh = mc->mesh.get();
        if (!mesh || mesh->triangleCount() == 0) {
            warn(&cs, c, "has a mesh with no triangles; it takes no part in physics");
            return false;
        }
        for (uint32_t i : mesh->indices)
            if (i >= mesh->positions.size()) {
                warn(&cs, c, "has a mesh whose triangles name vertex " + std::to_string(i) + " of " +
                                 std::to_string(mesh->positions.size()) + "; it takes no part in physics");
                return false;
            }
        Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        cs.verts.clear();
        cs.verts.reserve(3 * mesh->positions.size());
        for (Vector3 p : mesh->positions) {
            Vector3 q = Vector3::scale(p, scale);
            cs.verts.insert(cs.verts.end(), {q.x, q.y, q.z});
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
        }
        Vector3 ext = (hi - lo) * 0.5f;
        if (std::max({ext.x, ext.y, ext.z}) < kMinSize) return false;
        cs.minExtent = std::max(0.01f, std::min({ext.x, ext.y, ext.z}));
        if (onBody) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (size_t i = 0; i + 2 < cs.verts.size(); i += 3)
                hull->addPoint(btVector3(cs.verts[i], cs.verts[i + 1], cs.verts[i + 2]), false);
            hull->recalcLocalAabb();
            cs.shape = std::move(hull);
        } else {
            cs.tris.assign(mesh->indices.begin(), mesh->indices.end());
            cs.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(mesh->triangleCount()), cs.tris.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(mesh->positions.size()), cs.verts.data(), static_cast<int>(3 * sizeof(btScalar)));
            cs.shape = std::make_unique<btBvhTriangleMeshShape>(cs.meshArray.get(), true);
        }
    } else {
        return false;
    }
    cs.shape->setUserPointer(&cs);
    return true;
}

/// The collider's pose in its body object's space.
btTransform BulletWorld::childPose(const ColliderState& cs, const btTransform& bodyPose) const {
    if (&cs.collider->gameObject() == &cs.body->rb->gameObject()) return cs.offset;
    return bodyPose.inverse() * (poseOf(cs.collider->transform()) * cs.offset);
}

/// Where the Bullet body stands: the object's pose, or for a kinematic body using its only
/// collider's shape directly, that collider's pose.
btTransform BulletWorld::bulletPose(const BodyState& bs, const btTransform& objectPose) const {
    if (!bs.direct || !bs.kinematic) return objectPose;
    const btTransform& local = bs.children[0]->local;
    if (local.getBasis() == btMatrix3x3::getIdentity())   // an offset only (its center)
        return btTransform(objectPose.getBasis(), objectPose.getOrigin() + objectPose.getBasis() * local.getOrigin());
    return objectPose * local;
}

void BulletWorld::rebuild(BodyState& bs) {
    bs.placedAt = 0;
    bs.dirty = false;
    bs.reshape = false;
    bs.probe = bs.body && bs.kinematic && !bs.rb->isKinematic;
    if (bs.body) {
        world_.removeRigidBody(bs.body.get());
        retiredBodies_.push_back(std::move(bs.body));
    }
    if (bs.compound) retiredCompounds_.push_back(std::move(bs.compound));
    std::sort(bs.children.begin(), bs.children.end(),
              [](const ColliderState* x, const ColliderState* y) { return x->id < y->id; });
    btTransform pose = poseOf(bs.rb->transform());
    bs.kinematic = bs.rb->isKinematic;
    for (ColliderState* c : bs.children) c->local = childPose(*c, pose);
    bs.direct = bs.children.size() == 1 && (bs.kinematic || isIdentity(bs.children[0]->local));
    if (bs.direct && !bs.kinematic) bs.children[0]->local = btTransform::getIdentity();
    btCollisionShape* shape;
    bs.sweepSize = 1e30f;
    if (bs.children.empty()) {
        if (!bs.empty) bs.empty = std::make_unique<btSphereShape>(0.5f);
        shape = bs.empty.get();
    } else if (bs.direct) {
        shape = bs.children[0]->shape.get();
        bs.sweepSize = bs.children[0]->minExtent;
    } else {
        bs.compound = std::make_unique<btCompoundShape>();
        for (ColliderState* c : bs.children) {
            bs.compound->addChildShape(c->local, c->shape.get());
            bs.sweepSize = std::min(bs.sweepSize, c->minExtent);
        }
        shape = bs.compound.get();
    }
    // A kinematic body has neither mass nor inertia to give: a contact away from its origin
    // must stop an arrow as fully as one through it.
    btRigidBody::btRigidBodyConstructionInfo info(bs.kinematic ? 0 : 1, nullptr, shape,
                                                  bs.kinematic ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    info.m_friction = 0.5f;
    info.m_startWorldTransform = bulletPose(bs, pose);
    bs.body = std::make_unique<btRigidBody>(info);
    bs.body->setUserPointer(&bs);
    bs.body->setUserIndex(kKindBody);
    // A kinematic body is placed by us every step with no velocity, so the velocity Bullet would
    // work out from its move is always zero: asleep, it is spared that (it still collides).
    bs.body->setActivationState(bs.kinematic ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    bs.body->setFlags(bs.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = bs.body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    if (bs.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Set before it joins, so the pair filter sees what it is.
    if (bs.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bs.body->setCollisionFlags(flags);
    world_.addRigidBody(bs.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

/// A child's shape was replaced with one of the same kind: the body keeps its place in the
/// broadphase and its pairs (a compound's revision tells Bullet to refresh its child tests).
void BulletWorld::reshape(BodyState& bs) {
    bs.placedAt = 0;
    bs.reshape = false;
    if (bs.direct) {
        bs.body->setCollisionShape(bs.children[0]->shape.get());
        bs.sweepSize = bs.children[0]->minExtent;
    } else {
        btCompoundShape& compound = *bs.compound;
        while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
        bs.sweepSize = 1e30f;
        for (ColliderState* c : bs.children) {
            compound.addChildShape(c->local, c->shape.get());
            bs.sweepSize = std::min(bs.sweepSize, c->minExtent);
        }
    }
    world_.updateSingleAabb(bs.body.get());
}

void BulletWorld::pushBody(BodyState& bs) {
    Rigidbody& rb = *bs.rb;
    btRigidBody& body = *bs.body;
    float mass = rb.mass;
    if (!(mass > 0)) {
        if (!bs.warnedMass)
            log_->warning("Physics: the Rigidbody on \"" + rb.gameObject().path() + "\" has mass " + floatText(rb.mass) +
                          ", which is not above 0; it moves as if its mass were 1");
        bs.warnedMass = true;
        mass = 1;
    }
    // A kinematic body whose only collider is on its own object stands where it was last placed
    // as long as its transform has not changed since (nothing else moves it).
    const bool placedByTransform = bs.direct && bs.kinematic && rb.isKinematic &&
                                   &bs.children[0]->collider->gameObject() == &rb.gameObject();
    const uint64_t changedAt = placedByTransform ? rb.transform().changedAt() : 0;
    if (placedByTransform && bs.placedAt == changedAt) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        rb.pendingForce_ = {};
        rb.pendingTorque_ = {};
        bs.before = body.getWorldTransform();
        bs.velocityBefore = {};
        return;
    }
    bs.placedAt = changedAt;
    btTransform pose = poseOf(rb.transform());
    bool shapeMoved = false;
    // Child colliders the behaviours move against their body (a shield in a hand).
    if (!(bs.direct && !bs.kinematic))
        for (size_t i = 0; i < bs.children.size(); ++i) {
            ColliderState& c = *bs.children[i];
            if (bs.direct && &c.collider->gameObject() == &rb.gameObject()) {
                c.local = c.offset;
                continue;
            }
            btTransform local = childPose(c, pose);
            if (!samePose(local, c.local)) {
                c.local = local;
                if (!bs.direct) {
                    bs.compound->updateChildTransform(static_cast<int>(i), local, true);
                    shapeMoved = true;
                }
            }
        }
    if (rb.isKinematic) {
        btTransform at = bulletPose(bs, pose);
        if (!nearlySamePose(at, body.getWorldTransform()) || shapeMoved) {
            body.setWorldTransform(at);
            body.setInterpolationWorldTransform(at);
            world_.updateSingleAabb(&body);
        }
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        bool moved = !bs.hasWritten || !samePose(pose, bs.written);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        if (moved) {
            // The script moved the object: the body follows it.
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
        }
        body.updateInertiaTensor();
        body.setGravity(rb.useGravity ? toBt(gravity) : btVector3(0, 0, 0));
        float lin = 1 - std::exp(-std::max(0.0f, rb.drag)), ang = 1 - std::exp(-std::max(0.0f, rb.angularDrag));
        body.setDamping(lin, ang);
        body.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
        body.setLinearVelocity(toBt(rb.velocity()));
        body.setAngularVelocity(rb.freezeRotation ? btVector3(0, 0, 0) : toBt(rb.angularVelocity()));
        body.applyCentralForce(toBt(rb.pendingForce_));
        if (!rb.freezeRotation) body.applyTorque(toBt(rb.pendingTorque_));
    }
    rb.pendingForce_ = {};
    rb.pendingTorque_ = {};
    bs.before = body.getWorldTransform();
    bs.velocityBefore = rb.isKinematic ? Vector3{} : rb.velocity();
}

void BulletWorld::pushCollider(ColliderState& cs) {
    if (!cs.object) return;
    btTransform pose = poseOf(cs.collider->transform()) * cs.offset;
    if (samePose(pose, cs.object->getWorldTransform())) return;
    cs.object->setWorldTransform(pose);
    world_.updateSingleAabb(cs.object.get());
}

}  // namespace bk::bullet
