// The physics world over Bullet. Components are mirrored lazily: a Rigidbody or Collider that
// becomes live tells the world (the first step also looks over the whole scene for those that
// went live before it), and every fixed step first brings the Bullet objects in line with the
// live components (creation order), steps, sweeps fast bodies, writes poses and velocities back,
// and only then delivers the hooks recorded during the step.
//
// Cost per step is kept linear in the number of live bodies and colliders:
// - Two kinematic bodies never become a broadphase pair (neither can push the other, and no
//   contact between them is reported), and neither does a pair whose collisions are all ignored;
//   kinematic bodies keep to a broadphase tree of their own, so they are never even looked up
//   against each other (see Broadphase.h).
// - A body with one collider uses that collider's shape directly (no compound), a kinematic one
//   with its offset folded into the body's pose.
// - A collider whose size or scale changes (an enemy growing in) gets its new shape in place; the
//   body leaves and rejoins the broadphase only when its layout changes (colliders added or
//   removed, kinematic switched), which costs Bullet a walk over every pair.
// - Touching pairs and events live in flat vectors reused from step to step.
#include "platform/physics/bullet/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace bk {
namespace bullet {

namespace {

bool childPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1);

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms (about 4.4 MB,
// all written at start). A fight keeps a handful of pairs touching and a thousand kinematic
// enemies about 600; what does not fit in the pools is allocated one by one, the same way.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

BulletWorld::BulletWorld()
    : config_(poolSizes()),
      dispatcher_(&config_, *this),
      filter_(*this),
      world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    gCompoundChildShapePairCallback = childPairAllowed;
    gCompoundCompoundChildShapePairCallback = childPairAllowed;
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    world_.setGravity(btVector3(0, 0, 0));
    // Bullet refreshes the boxes of moving bodies each step; kinematic bodies and static
    // colliders get theirs refreshed here when they move (a thousand enemies standing at the
    // walls cost nothing).
    world_.setForceUpdateAllAabbs(false);
    // Moving bodies' boxes reach ahead along their motion, so a body walking a little each step
    // is moved in the broadphase's tree (and its neighbours looked up) only every few steps.
    broadphase_.setVelocityPrediction(2);
}

BulletWorld::~BulletWorld() {
    // Components outlive the world when the engine shuts down: cut their links first.
    for (Collider* c : linkedColliders_) c->impl_->world = nullptr;
    for (Rigidbody* r : linkedBodies_) r->impl_->world = nullptr;
    for (auto& c : colliders_)
        if (c->object) world_.removeCollisionObject(c->object.get());
    for (auto& b : bodies_)
        if (b->body) world_.removeRigidBody(b->body.get());
}

void BulletWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    auto k = ignoreKey(&a, &b);
    if (ignore) ignored_.insert(k);
    else ignored_.erase(k);
    auto* sa = stateOf(a);
    auto* sb = stateOf(b);
    if (!sa || !sb) return;
    btCollisionObject* oa = objectOf(*sa);
    btCollisionObject* ob = objectOf(*sb);
    if (!oa || !ob || oa == ob || !oa->getBroadphaseHandle() || !ob->getBroadphaseHandle()) return;
    auto* cache = broadphase_.getOverlappingPairCache();
    if (ignore) {
        // Drops the pair's contact points now, so touching colliders stop pushing at once.
        cache->removeOverlappingPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle(), &dispatcher_);
        std::erase_if(touching_, [&](const PairInfo& p) { return (p.a == sa && p.b == sb) || (p.a == sb && p.b == sa); });
    }
    // The pair comes back at once when other colliders of the two objects may still touch
    // (the filter keeps it out when nothing of it can collide any more).
    btVector3 amin, amax, bmin, bmax;
    oa->getCollisionShape()->getAabb(oa->getWorldTransform(), amin, amax);
    ob->getCollisionShape()->getAabb(ob->getWorldTransform(), bmin, bmax);
    if (TestAabbAgainstAabb2(amin, amax, bmin, bmax))
        cache->addOverlappingPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle());
}

void BulletWorld::simulate(Services& s) {
    Time& time = s.time;
    float fixed = time.fixedDeltaTime();
    accumulator_ += time.deltaTime();
    int steps = 0;
    while (accumulator_ + 1e-6 >= fixed && steps < maxStepsPerFrame) {
        accumulator_ -= fixed;
        step(s, fixed);
        ++steps;
    }
    // Time beyond the most steps a frame runs is dropped, not carried into later frames.
    if (accumulator_ >= fixed) accumulator_ = std::fmod(accumulator_, static_cast<double>(fixed));
    if (accumulator_ < 0) accumulator_ = 0;
}

void BulletWorld::dropCollider(Collider& c, bool destroyed) {
    if (destroyed) {
        if (!ignored_.empty()) std::erase_if(ignored_, [&](const auto& k) { return k.first == &c || k.second == &c; });
        linkedColliders_.erase(&c);
        if (!unseen_.empty()) std::erase(unseen_, &c);
    }
    ColliderState* cs = stateOf(c);
    if (!cs) return;
    c.impl_->state = nullptr;
    kill(*cs);
}

void BulletWorld::dropBody(Rigidbody& r, bool destroyed) {
    if (destroyed) {
        linkedBodies_.erase(&r);
        if (!unseen_.empty()) std::erase(unseen_, &r);
    }
    auto* bs = r.impl_ ? static_cast<BodyState*>(r.impl_->state) : nullptr;
    if (!bs) return;
    r.impl_->state = nullptr;
    bs->dead = true;
    anyDead_ = true;
    if (bs->body) world_.removeRigidBody(bs->body.get());
    for (auto& c : colliders_)
        if (c->body == bs || c->attached == bs) {
            // Rebuilt on the next step: static, or on another body above it.
            if (c->object) {
                world_.removeCollisionObject(c->object.get());
                retiredObjects_.push_back(std::move(c->object));
            }
            c->body = nullptr;
            c->attached = nullptr;
            c->built = false;
        }
    bs->children.clear();
}

// Filters used by Bullet while it steps (and, through the pair filter, whenever it makes pairs).
bool BulletWorld::pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    int ka = a->getUserIndex(), kb = b->getUserIndex();
    if (ka == kKindBody && !a->hasContactResponse()) return false;   // empty body
    if (kb == kKindBody && !b->hasContactResponse()) return false;
    if (ka == kKindBody && kb == kKindBody) {
        // Neither can push the other: they do not collide and report nothing.
        if (a->isKinematicObject() && b->isKinematicObject()) return false;
        return !allIgnored(a, b);
    }
    if (ka == kKindCollider && kb == kKindCollider) {
        auto* ca = static_cast<ColliderState*>(a->getUserPointer());
        auto* cb = static_cast<ColliderState*>(b->getUserPointer());
        if (!ca->trigger && !cb->trigger && !ca->attached && !cb->attached) return false;   // static against static
        if (ca->attached && ca->attached == cb->attached) return false;
        return !isIgnored(ca, cb);
    }
    const btCollisionObject* own = ka == kKindCollider ? a : b;
    const btCollisionObject* body = own == a ? b : a;
    auto* c = static_cast<ColliderState*>(own->getUserPointer());
    if (c->attached == static_cast<BodyState*>(body->getUserPointer())) return false;   // a body's own trigger
    // A kinematic body does not collide with a static collider (triggers report as usual).
    if (!c->trigger && body->isKinematicObject()) return false;
    return !allIgnored(a, b);
}

/// Contacts push the bodies apart, except on a body's first step after it stopped being
/// kinematic: a touch with what it could not collide with before is only reported then.
bool BulletWorld::responds(const btCollisionObject* a, const btCollisionObject* b) const {
    if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    auto probing = [](const btCollisionObject* o) {
        return o->getUserIndex() == kKindBody && static_cast<const BodyState*>(o->getUserPointer())->probe;
    };
    if (probing(a) && b->isStaticOrKinematicObject()) return false;
    if (probing(b) && a->isStaticOrKinematicObject()) return false;
    return true;
}

bool BulletWorld::isIgnored(const ColliderState* a, const ColliderState* b) const {
    if (ignored_.empty()) return false;
    return ignored_.count(ignoreKey(a->collider, b->collider)) > 0;
}

bool BulletWorld::isNear(const ColliderState* a, const ColliderState* b) const {
    PairKey key = std::minmax(a->id, b->id);
    return std::binary_search(near_.begin(), near_.end(), key);
}

ColliderState* BulletWorld::resolve(const btCollisionObject* o, int childIndex) const {
    if (o->getUserIndex() == kKindCollider) return static_cast<ColliderState*>(o->getUserPointer());
    auto* bs = static_cast<BodyState*>(o->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(bs->children.size())) return bs->children[childIndex];
    return bs->children.size() == 1 ? bs->children[0] : nullptr;
}

btCollisionObject* BulletWorld::objectOf(ColliderState& c) {
    if (c.object) return c.object.get();
    if (c.body && c.body->body) return c.body->body.get();
    return nullptr;
}

/// Every collision between the two objects' colliders is ignored.
bool BulletWorld::allIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
    if (ignored_.empty()) return false;
    struct Members {
        ColliderState* single = nullptr;
        ColliderState* const* first = nullptr;
        size_t n = 0;
    };
    auto members = [](const btCollisionObject* o) {
        Members m;
        if (o->getUserIndex() == kKindCollider) {
            m.single = static_cast<ColliderState*>(o->getUserPointer());
            m.n = 1;
        } else {
            auto* bs = static_cast<BodyState*>(o->getUserPointer());
            m.first = bs->children.data();
            m.n = bs->children.size();
        }
        return m;
    };
    Members ma = members(a), mb = members(b);
    if (ma.n == 0 || mb.n == 0) return false;
    for (size_t i = 0; i < ma.n; ++i)
        for (size_t j = 0; j < mb.n; ++j)
            if (!isIgnored(ma.single ? ma.single : ma.first[i], mb.single ? mb.single : mb.first[j])) return false;
    return true;
}

void BulletWorld::warn(ColliderState* cs, Component& c, const std::string& text) {
    if (cs && cs->warned == text) return;
    if (cs) cs->warned = text;
    log_->warning("Physics: the " + std::string(c.typeName()) + " on \"" + c.gameObject().path() + "\" " + text);
}

void BulletWorld::kill(ColliderState& cs) {
    cs.dead = true;
    anyDead_ = true;
    if (cs.object) {
        world_.removeCollisionObject(cs.object.get());
        retiredObjects_.push_back(std::move(cs.object));
    }
    leaveBody(cs);
    // The body may use the shape until the next sync has rebuilt it.
    retireShape(cs);
    std::erase_if(touching_, [&](const PairInfo& p) { return p.a == &cs || p.b == &cs; });
}

void BulletWorld::leaveBody(ColliderState& cs) {
    if (!cs.body) return;
    std::erase(cs.body->children, &cs);
    cs.body->dirty = true;
    cs.body = nullptr;
}

void BulletWorld::step(Services& s, float dt) {
    log_ = &s.log;
    sync(*s.scene);
    world_.stepSimulation(dt, 0, dt);
    collectTouching();
    sweepFastBodies();
    writeBack();
    compare();
    touching_.swap(now_);
    deliver(s.time, events_);
}

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) { return world_.pairAllowed(a, b); }
bool Dispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) { return world_.responds(a, b); }

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    return world_.pairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                              static_cast<const btCollisionObject*>(p1->m_clientObject));
}

namespace {

bool childPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const ColliderState*>(s0->getUserPointer());
    auto* b = static_cast<const ColliderState*>(s1->getUserPointer());
    if (!a || !b) return true;
    if (a->attached && a->attached == b->attached) return false;
    if (a->dead || b->dead) return false;
    // Both belong to the same world; any live collider reaches it through its link.
    auto* world = a->collider->impl_ ? static_cast<BulletWorld*>(a->collider->impl_->world) : nullptr;
    return !world || !world->isIgnored(a, b);
}

}  // namespace

}  // namespace bullet

std::unique_ptr<PhysicsWorld> makeBulletWorld() { return std::make_unique<bullet::BulletWorld>(); }

}  // namespace bk
