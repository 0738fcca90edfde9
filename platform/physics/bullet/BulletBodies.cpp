// Components to Bullet: bodies rebuilt from their colliders, and poses pushed to Bullet.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/bullet/BulletPose.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk::bullet {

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
