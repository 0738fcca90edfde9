// Bullet to components: what touched in a step, fast bodies swept, poses written back and the hooks delivered.
#include <algorithm>

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/scene/GameObject.h"

namespace bk::bullet {

namespace {

/// Contact points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kTouchDistance = 0.005f;
/// How far a swept body goes past its first touch, so the next step sees the contact.
constexpr float kSweepOvershoot = 0.01f;

Vector3 fromBt(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }
Quaternion fromBt(const btQuaternion& q) {
    return Quaternion{static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())}
        .normalized();
}

/// By pair, and for one pair in the order found (a sort that needs no buffer of its own).
bool byKeyThenFound(const PairInfo& x, const PairInfo& y) { return x.key != y.key ? x.key < y.key : x.found < y.found; }

}  // namespace

void BulletWorld::collectTouching() {
    near_.clear();
    now_.clear();
    found_ = 0;
    int n = dispatcher_.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderState* a = resolve(o0, pt.m_index0);
            ColliderState* b = resolve(o1, pt.m_index1);
            if (!a || !b || a == b || a->dead || b->dead || isIgnored(a, b)) continue;
            PairKey key = std::minmax(a->id, b->id);
            near_.push_back(key);
            if (pt.getDistance() > kTouchDistance) continue;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = fromBt(pt.m_normalWorldOnB);
            if (a->id > b->id) {
                std::swap(a, b);
                normal = -normal;
            }
            Vector3 point = (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB())) * 0.5f;
            now_.push_back(PairInfo{key, a, b, ContactPoint{point, normal}, found_++});
        }
    }
    std::sort(near_.begin(), near_.end());
    near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
    settle(now_);
}

/// Sorted by pair, the first point found for each pair kept.
void BulletWorld::settle(std::vector<PairInfo>& pairs) {
    std::sort(pairs.begin(), pairs.end(), byKeyThenFound);
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const PairInfo& x, const PairInfo& y) { return x.key == y.key; }),
                pairs.end());
}

bool BulletWorld::contains(const std::vector<PairInfo>& sorted, const PairKey& key) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), key,
                               [](const PairInfo& p, const PairKey& k) { return p.key < k; });
    return it != sorted.end() && it->key == key;
}

struct BulletWorld::Sweep final : btCollisionWorld::ClosestConvexResultCallback {
    Sweep(const BulletWorld& w, const BodyState& self, const ColliderState& mover, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), world(w), self(self), mover(mover) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self.body.get() && o->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* hit = world.resolve(r.m_hitCollisionObject, child);
        if (!hit || hit->dead || hit->trigger || world.isIgnored(&mover, hit) || world.isNear(&mover, hit))
            return m_closestHitFraction;
        found = hit;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    ColliderState* found = nullptr;
    const BulletWorld& world;
    const BodyState& self;
    const ColliderState& mover;
};

// A fast body (an arrow) may cross a thin target within one step; sweep its shapes along the
// step's path and stop it just inside what it first touches (so the next step resolves the
// contact), reporting the touch in this step.
void BulletWorld::sweepFastBodies() {
    size_t found = now_.size();
    for (auto& bs : bodies_) {
        if (bs->kinematic || bs->children.empty()) continue;
        btTransform to = bs->body->getWorldTransform();
        btVector3 path = to.getOrigin() - bs->before.getOrigin();
        btScalar dist = path.length();
        if (dist < 1e-6 || (!bs->rb->continuous && dist <= bs->sweepSize)) continue;
        btScalar best = 1;
        ColliderState *mover = nullptr, *hit = nullptr;
        ContactPoint contact;
        for (ColliderState* c : bs->children) {
            auto* convex = dynamic_cast<btConvexShape*>(c->shape.get());
            if (!convex) continue;
            btTransform a = bs->before * c->local, b = to * c->local;
            Sweep cb(*this, *bs, *c, a.getOrigin(), b.getOrigin());
            world_.convexSweepTest(convex, a, b, cb);
            if (cb.hasHit() && cb.found && cb.m_closestHitFraction < best) {
                best = cb.m_closestHitFraction;
                mover = c;
                hit = cb.found;
                contact = {fromBt(cb.m_hitPointWorld), fromBt(cb.m_hitNormalWorld)};
            }
        }
        if (!hit) continue;
        btScalar reach = std::min<btScalar>(1, best + kSweepOvershoot / dist);
        to.setOrigin(bs->before.getOrigin() + path * reach);
        bs->body->setWorldTransform(to);
        bs->body->setInterpolationWorldTransform(to);
        PairKey key = std::minmax(mover->id, hit->id);
        // The hit normal points from what was hit towards the mover.
        if (mover->id < hit->id) now_.push_back(PairInfo{key, mover, hit, contact, found_++});
        else now_.push_back(PairInfo{key, hit, mover, ContactPoint{contact.point, -contact.normal}, found_++});
    }
    // A pair touching already keeps the contact found in the step.
    if (now_.size() > found) settle(now_);
}

void BulletWorld::writeBack() {
    for (auto& bs : bodies_) {
        bs->probe = false;
        // Only a moving body needs to know whether a script moved its object since.
        bs->hasWritten = !bs->kinematic;
        if (bs->kinematic) continue;
        Rigidbody& rb = *bs->rb;
        Transform& t = rb.transform();
        const btTransform& pose = bs->body->getWorldTransform();
        t.setPosition(fromBt(pose.getOrigin()));
        if (!rb.freezeRotation) t.setRotation(fromBt(pose.getRotation()));
        rb.setVelocity(fromBt(bs->body->getLinearVelocity()));
        rb.setAngularVelocity(rb.freezeRotation ? Vector3{} : fromBt(bs->body->getAngularVelocity()));
        bs->written = poseOf(t);
    }
}

void BulletWorld::compare() {
    events_.clear();
    for (const PairInfo& p : now_) {
        bool isNew = !contains(touching_, p.key);
        Event e{Event::Contact, p.a->collider, p.b->collider, p.contact, velocityOf(p.a), velocityOf(p.b)};
        if (p.a->trigger || p.b->trigger) {
            if (isNew) {
                e.kind = Event::Enter;
                events_.push_back(e);
            }
            e.kind = Event::Stay;
            events_.push_back(e);
        } else if (isNew) {
            events_.push_back(e);
        }
    }
    for (const PairInfo& p : touching_)
        if ((p.a->trigger || p.b->trigger) && !p.a->dead && !p.b->dead && !contains(now_, p.key))
            events_.push_back(Event{Event::Exit, p.a->collider, p.b->collider, p.contact, {}, {}});
}

void BulletWorld::deliverTo(GameObject& g, const std::function<void(Behaviour&)>& hook) {
    if (g.isDestroyed()) return;
    // Index-based: a hook may add components to the object.
    for (size_t i = 0; i < g.components().size(); ++i)
        if (Component* c = g.components()[i].get(); c->isBehaviour() && c->isActiveAndEnabled())
            hook(*static_cast<Behaviour*>(c));
}

// The behaviours of the collider's own object and of its body's object (once if the same).
void BulletWorld::deliverSide(Collider& self, const std::function<void(Behaviour&)>& hook) {
    GameObject& own = self.gameObject();
    Rigidbody* rb = self.attachedRigidbody();
    GameObject* bodyObject = rb ? &rb->gameObject() : nullptr;
    deliverTo(own, hook);
    if (bodyObject && bodyObject != &own) deliverTo(*bodyObject, hook);
}

void BulletWorld::deliver(Time& time, const std::vector<Event>& events) {
    if (events.empty()) return;
    time.setInFixedStep(true);
    for (const Event& e : events) {
        if (!e.a->isActiveAndEnabled() || !e.b->isActiveAndEnabled()) continue;
        for (int side = 0; side < 2; ++side) {
            Collider& self = side == 0 ? *e.a : *e.b;
            Collider& other = side == 0 ? *e.b : *e.a;
            // The other side of a contact still hears of it when this side's hook switched its own collider off.
            if (!self.isActiveAndEnabled()) continue;
            switch (e.kind) {
                case Event::Contact: {
                    Collision c;
                    c.collider = &other;
                    c.gameObject = &other.gameObject();
                    c.rigidbody = other.attachedRigidbody();
                    c.relativeVelocity = side == 0 ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
                    c.contacts.push_back({e.contact.point, side == 0 ? e.contact.normal : -e.contact.normal});
                    deliverSide(self, [&](Behaviour& b) { Hooks::collisionEnter(b, c); });
                    break;
                }
                case Event::Enter: deliverSide(self, [&](Behaviour& b) { Hooks::triggerEnter(b, other); }); break;
                case Event::Stay: deliverSide(self, [&](Behaviour& b) { Hooks::triggerStay(b, other); }); break;
                case Event::Exit: deliverSide(self, [&](Behaviour& b) { Hooks::triggerExit(b, other); }); break;
            }
        }
    }
    time.setInFixedStep(false);
}

}  // namespace bk::bullet
