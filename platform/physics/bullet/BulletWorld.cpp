// The physics world over Bullet. Components are mirrored lazily: every fixed step first brings the
// Bullet objects in line with the live components (creation order), steps, sweeps fast bodies,
// writes poses and velocities back, and only then delivers the hooks recorded during the step.
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/physics/Physics.h"
#include "platform/physics/bullet/Bridge.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk {
namespace {

constexpr int kKindCollider = 1, kKindBody = 2;
/// Contact points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kTouchDistance = 0.005f;
/// Shapes smaller than this (an object scaled to nothing) silently take no part.
constexpr float kMinSize = 1e-4f;
/// How far a swept body goes past its first touch, so the next step sees the contact.
constexpr float kSweepOvershoot = 0.01f;

btVector3 toBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 fromBt(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }
btQuaternion toBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion fromBt(const btQuaternion& q) {
    return Quaternion{static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())}
        .normalized();
}
btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }
Vector3 absv(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool samePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(std::fabs(qa.dot(qb)) - 1) < 1e-7;
}

struct BodyState;

/// The Bullet side of one collider. A solid collider on a body is a child of the body's compound;
/// any other collider (static, or a trigger) has a collision object of its own.
struct ColliderState {
    Collider* collider = nullptr;
    uint64_t id = 0;
    long seen = 0;
    bool dead = false;
    bool trigger = false;
    bool usable = false;
    std::vector<float> sig;             ///< what the shape was built from
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> verts;
    std::vector<int> tris;
    std::unique_ptr<btCollisionObject> object;   ///< own object (static or trigger)
    BodyState* body = nullptr;          ///< compound it is a child of
    BodyState* attached = nullptr;      ///< body it moves with (triggers included)
    btTransform offset = btTransform::getIdentity();   ///< scaled center in the object's space
    btTransform local = btTransform::getIdentity();    ///< child pose in the body
    float minExtent = 0;
    std::string warned;
};

struct BodyState {
    Rigidbody* rb = nullptr;
    uint64_t id = 0;
    long seen = 0;
    bool dead = false;
    bool dirty = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> empty;        ///< stands in while the body has no solid collider
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> children;
    btTransform written = btTransform::getIdentity();  ///< pose written to the object after the last step
    bool hasWritten = false;
    btTransform before = btTransform::getIdentity();   ///< pose at the start of the step
    Vector3 velocityBefore{};
    float sweepSize = 0;
    bool warnedMass = false;
};

using PairKey = std::pair<uint64_t, uint64_t>;
struct PairInfo {
    ColliderState* a = nullptr;   ///< the lower id
    ColliderState* b = nullptr;
    ContactPoint contact;         ///< normal points from b towards a
};

struct Event {
    enum Kind { Contact, Enter, Stay, Exit } kind;
    Collider* a;
    Collider* b;
    ContactPoint contact;
    Vector3 velocityA, velocityB;
};

class BulletWorld;

class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* c, BulletWorld& w) : btCollisionDispatcher(c), world_(w) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    BulletWorld& world_;
};

bool childPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1);

class BulletWorld final : public PhysicsWorld, public PhysicsBridge {
public:
    BulletWorld()
        : dispatcher_(&config_, *this),
          world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        gCompoundChildShapePairCallback = childPairAllowed;
        gCompoundCompoundChildShapePairCallback = childPairAllowed;
        world_.setGravity(btVector3(0, 0, 0));
        world_.setForceUpdateAllAabbs(true);
    }

    ~BulletWorld() override {
        // Components outlive the world when the engine shuts down: cut their links first.
        for (Collider* c : linkedColliders_) c->impl_->world = nullptr;
        for (Rigidbody* r : linkedBodies_) r->impl_->world = nullptr;
        for (auto& c : colliders_)
            if (c->object) world_.removeCollisionObject(c->object.get());
        for (auto& b : bodies_)
            if (b->body) world_.removeRigidBody(b->body.get());
    }

    void ignoreCollision(Collider& a, Collider& b, bool ignore) override {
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
            // Drops the pair's contact points now, so touching colliders stop pushing at once; the
            // pair comes back with the next step, filtered.
            cache->removeOverlappingPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle(), &dispatcher_);
            std::erase_if(touching_, [&](const auto& p) {
                return (p.second.a == sa && p.second.b == sb) || (p.second.a == sb && p.second.b == sa);
            });
        } else {
            btVector3 amin, amax, bmin, bmax;
            oa->getCollisionShape()->getAabb(oa->getWorldTransform(), amin, amax);
            ob->getCollisionShape()->getAabb(ob->getWorldTransform(), bmin, bmax);
            if (TestAabbAgainstAabb2(amin, amax, bmin, bmax))
                cache->addOverlappingPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle());
        }
    }

    void simulate(Engine& e) override {
        Time& time = e.time();
        float fixed = time.fixedDeltaTime();
        accumulator_ += time.deltaTime();
        int steps = 0;
        while (accumulator_ + 1e-6 >= fixed && steps < maxStepsPerFrame) {
            accumulator_ -= fixed;
            step(e, fixed);
            ++steps;
        }
        // Time beyond the most steps a frame runs is dropped, not carried into later frames.
        if (accumulator_ >= fixed) accumulator_ = std::fmod(accumulator_, static_cast<double>(fixed));
        if (accumulator_ < 0) accumulator_ = 0;
    }

    void dropCollider(Collider& c, bool destroyed) override {
        if (destroyed) {
            std::erase_if(ignored_, [&](const auto& k) { return k.first == &c || k.second == &c; });
            linkedColliders_.erase(&c);
        }
        ColliderState* cs = stateOf(c);
        if (!cs) return;
        c.impl_->state = nullptr;
        kill(*cs);
    }

    void dropBody(Rigidbody& r, bool destroyed) override {
        if (destroyed) linkedBodies_.erase(&r);
        auto* bs = r.impl_ ? static_cast<BodyState*>(r.impl_->state) : nullptr;
        if (!bs) return;
        r.impl_->state = nullptr;
        bs->dead = true;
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
                c->sig.clear();
            }
    }

    // Filters used by Bullet while it steps.
    bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
        if (!a->hasContactResponse() && a->getUserIndex() == kKindBody) return false;   // empty body
        if (!b->hasContactResponse() && b->getUserIndex() == kKindBody) return false;
        if (a->getUserIndex() == kKindCollider && b->getUserIndex() == kKindCollider) {
            auto* ca = static_cast<ColliderState*>(a->getUserPointer());
            auto* cb = static_cast<ColliderState*>(b->getUserPointer());
            if (!ca->trigger && !cb->trigger && !ca->attached && !cb->attached) return false;   // static against static
            if (ca->attached && ca->attached == cb->attached) return false;
            return !isIgnored(ca, cb);
        }
        const btCollisionObject* own = a->getUserIndex() == kKindCollider ? a : (b->getUserIndex() == kKindCollider ? b : nullptr);
        const btCollisionObject* body = own == a ? b : a;
        if (own) {
            auto* c = static_cast<ColliderState*>(own->getUserPointer());
            if (c->attached == static_cast<BodyState*>(body->getUserPointer())) return false;   // a body's own trigger
        }
        return true;
    }

    bool isIgnored(const ColliderState* a, const ColliderState* b) const {
        if (ignored_.empty()) return false;
        return ignored_.count(ignoreKey(a->collider, b->collider)) > 0;
    }

    bool isNear(const ColliderState* a, const ColliderState* b) const {
        return near_.count(std::minmax(a->id, b->id)) > 0;
    }

    ColliderState* resolve(const btCollisionObject* o, int childIndex) const {
        if (o->getUserIndex() == kKindCollider) return static_cast<ColliderState*>(o->getUserPointer());
        auto* bs = static_cast<BodyState*>(o->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(bs->children.size())) return bs->children[childIndex];
        return bs->children.size() == 1 ? bs->children[0] : nullptr;
    }

private:
    using IgnoreKey = std::pair<const Collider*, const Collider*>;
    static IgnoreKey ignoreKey(const Collider* a, const Collider* b) { return std::less<>()(a, b) ? IgnoreKey{a, b} : IgnoreKey{b, a}; }
    static ColliderState* stateOf(Collider& c) { return c.impl_ ? static_cast<ColliderState*>(c.impl_->state) : nullptr; }
    static btCollisionObject* objectOf(ColliderState& c) {
        if (c.object) return c.object.get();
        if (c.body && c.body->body) return c.body->body.get();
        return nullptr;
    }

    void warn(ColliderState* cs, Component& c, const std::string& text) {
        if (cs && cs->warned == text) return;
        if (cs) cs->warned = text;
        log_->warning("Physics: the " + std::string(c.typeName()) + " on \"" + c.gameObject().path() + "\" " + text);
    }

    void kill(ColliderState& cs) {
        cs.dead = true;
        if (cs.object) {
            world_.removeCollisionObject(cs.object.get());
            retiredObjects_.push_back(std::move(cs.object));
        }
        if (cs.body) cs.body->dirty = true;
        std::erase_if(touching_, [&](const auto& p) { return p.second.a == &cs || p.second.b == &cs; });
    }

    void step(Engine& e, float dt) {
        log_ = &e.log();
        sync(e.scene());
        world_.stepSimulation(dt, 0, dt);
        std::map<PairKey, PairInfo> now;
        collectTouching(now);
        sweepFastBodies(now);
        writeBack();
        std::vector<Event> events = compare(now);
        touching_ = std::move(now);
        deliver(e.time(), events);
    }

    // ---- Components to Bullet ----

    void sync(Scene& scene) {
        ++epoch_;
        std::vector<Rigidbody*> rbs;
        std::vector<Collider*> cols;
        for (GameObject* g : scene.objects()) {
            if (!g->activeInHierarchy()) continue;
            for (auto& c : g->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) rbs.push_back(rb);
                else if (auto* col = dynamic_cast<Collider*>(c.get())) cols.push_back(col);
            }
        }
        for (Rigidbody* rb : rbs) touchBody(*rb);
        for (Collider* c : cols) touchCollider(*c);
        for (auto& b : bodies_)
            if (!b->dead && b->seen != epoch_) dropBody(*b->rb, false);
        for (auto& c : colliders_)
            if (!c->dead && c->seen != epoch_) dropCollider(*c->collider, false);
        for (auto& b : bodies_)
            if (!b->dead && b->dirty) rebuild(*b);
        std::erase_if(colliders_, [](const auto& c) { return c->dead; });
        std::erase_if(bodies_, [](const auto& b) { return b->dead; });
        retiredShapes_.clear();
        retiredArrays_.clear();
        retiredObjects_.clear();
        retiredBodies_.clear();
        retiredCompounds_.clear();

        for (auto& b : bodies_) pushBody(*b);
        for (auto& c : colliders_) pushCollider(*c);
    }

    void touchBody(Rigidbody& rb) {
        auto* bs = rb.impl_ ? static_cast<BodyState*>(rb.impl_->state) : nullptr;
        if (!bs) {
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
        bs->seen = epoch_;
    }

    void touchCollider(Collider& c) {
        ColliderState* cs = stateOf(c);
        if (!cs) {
            auto owned = std::make_unique<ColliderState>();
            cs = owned.get();
            cs->collider = &c;
            cs->id = nextId_++;
            colliders_.push_back(std::move(owned));
            if (!c.impl_) c.impl_ = std::make_unique<Collider::Impl>();
            c.impl_->world = this;
            c.impl_->state = cs;
            linkedColliders_.insert(&c);
        }
        cs->seen = epoch_;
        Rigidbody* rb = c.attachedRigidbody();
        BodyState* bs = rb && rb->impl_ ? static_cast<BodyState*>(rb->impl_->state) : nullptr;
        if (bs && bs->seen != epoch_) bs = nullptr;
        std::vector<float> sig = signature(c, bs);
        if (sig == cs->sig) return;

        if (cs->object) {
            world_.removeCollisionObject(cs->object.get());
            retiredObjects_.push_back(std::move(cs->object));
        }
        if (cs->body) cs->body->dirty = true;
        cs->body = nullptr;
        if (cs->shape) retiredShapes_.push_back(std::move(cs->shape));
        if (cs->meshArray) retiredArrays_.push_back(std::move(cs->meshArray));
        cs->sig = std::move(sig);
        cs->trigger = c.isTrigger;
        cs->attached = bs;
        cs->usable = buildShape(*cs, c, bs && !c.isTrigger);
        if (!cs->usable) return;
        if (bs && !c.isTrigger) {
            cs->body = bs;
            bs->dirty = true;
            return;
        }
        cs->object = std::make_unique<btCollisionObject>();
        cs->object->setCollisionShape(cs->shape.get());
        cs->object->setUserPointer(cs);
        cs->object->setUserIndex(kKindCollider);
        cs->object->setFriction(0.5f);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        cs->object->setCollisionFlags(flags);
        cs->object->setWorldTransform(poseOf(c.transform()) * cs->offset);
        world_.addCollisionObject(cs->object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }

    static std::vector<float> signature(Collider& c, BodyState* bs) {
        Vector3 s = c.transform().lossyScale();
        std::vector<float> sig{static_cast<float>(c.typeName().size()), c.isTrigger ? 1.0f : 0.0f, s.x, s.y, s.z,
                               c.center.x, c.center.y, c.center.z, static_cast<float>(bs ? bs->id : 0)};
        if (auto* cap = dynamic_cast<CapsuleCollider*>(&c)) {
            sig.insert(sig.end(), {cap->radius, cap->height, static_cast<float>(cap->direction)});
        } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
            sig.insert(sig.end(), {box->size.x, box->size.y, box->size.z});
        } else if (auto* mc = dynamic_cast<MeshCollider*>(&c)) {
            // The mesh is never changed once built, so its address names it.
            auto bits = reinterpret_cast<uintptr_t>(mc->mesh.get());
            sig.insert(sig.end(), {static_cast<float>(bits & 0xffffff), static_cast<float>((bits >> 24) & 0xffffff),
                                   static_cast<float>(bits >> 48)});
        }
        return sig;
    }

    bool buildShape(ColliderState& cs, Collider& c, bool onBody) {
        Vector3 scale = c.transform().lossyScale();
        Vector3 s = absv(scale);
        cs.offset = btTransform(btQuaternion::getIdentity(), toBt(Vector3::scale(scale, c.center)));
        if (auto* cap = dynamic_cast<CapsuleCollider*>(&c)) {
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
        } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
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
        } else if (auto* mc = dynamic_cast<MeshCollider*>(&c)) {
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

    btTransform childPose(const ColliderState& cs, const btTransform& bodyPose) const {
        return bodyPose.inverse() * (poseOf(cs.collider->transform()) * cs.offset);
    }

    void rebuild(BodyState& bs) {
        bs.dirty = false;
        if (bs.body) {
            world_.removeRigidBody(bs.body.get());
            retiredBodies_.push_back(std::move(bs.body));
        }
        if (bs.compound) retiredCompounds_.push_back(std::move(bs.compound));
        bs.children.clear();
        for (auto& c : colliders_)
            if (c->body == &bs && !c->dead && c->usable) bs.children.push_back(c.get());
        btTransform pose = poseOf(bs.rb->transform());
        btCollisionShape* shape;
        bs.sweepSize = 1e30f;
        if (bs.children.empty()) {
            if (!bs.empty) bs.empty = std::make_unique<btSphereShape>(0.5f);
            shape = bs.empty.get();
        } else {
            bs.compound = std::make_unique<btCompoundShape>();
            for (ColliderState* c : bs.children) {
                c->local = childPose(*c, pose);
                bs.compound->addChildShape(c->local, c->shape.get());
                bs.sweepSize = std::min(bs.sweepSize, c->minExtent);
            }
            shape = bs.compound.get();
        }
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, btVector3(1, 1, 1));
        info.m_friction = 0.5f;
        info.m_startWorldTransform = pose;
        bs.body = std::make_unique<btRigidBody>(info);
        bs.body->setUserPointer(&bs);
        bs.body->setUserIndex(kKindBody);
        bs.body->setActivationState(DISABLE_DEACTIVATION);
        bs.body->setFlags(bs.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (bs.children.empty())
            bs.body->setCollisionFlags(bs.body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_.addRigidBody(bs.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }

    void pushBody(BodyState& bs) {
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
        btTransform pose = poseOf(rb.transform());
        bool moved = !bs.hasWritten || !samePose(pose, bs.written);
        int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (rb.isKinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setGravity(btVector3(0, 0, 0));
        } else {
            btVector3 inertia(0, 0, 0);
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
            body.setCollisionFlags(flags);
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
        // Child colliders the behaviours move against their body (a shield in a hand).
        for (size_t i = 0; i < bs.children.size(); ++i) {
            btTransform local = childPose(*bs.children[i], pose);
            if (!samePose(local, bs.children[i]->local)) {
                bs.children[i]->local = local;
                bs.compound->updateChildTransform(static_cast<int>(i), local, true);
            }
        }
    }

    void pushCollider(ColliderState& cs) {
        if (!cs.object) return;
        btTransform pose = poseOf(cs.collider->transform()) * cs.offset;
        if (!samePose(pose, cs.object->getWorldTransform())) cs.object->setWorldTransform(pose);
    }

    // ---- Bullet to components ----

    void collectTouching(std::map<PairKey, PairInfo>& now) {
        near_.clear();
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
                near_.insert(key);
                if (pt.getDistance() > kTouchDistance || now.count(key)) continue;
                // Bullet's normal points from body 1 towards body 0.
                Vector3 normal = fromBt(pt.m_normalWorldOnB);
                if (a->id > b->id) {
                    std::swap(a, b);
                    normal = -normal;
                }
                Vector3 point = (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB())) * 0.5f;
                now[key] = PairInfo{a, b, ContactPoint{point, normal}};
            }
        }
    }

    struct Sweep final : btCollisionWorld::ClosestConvexResultCallback {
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
    void sweepFastBodies(std::map<PairKey, PairInfo>& now) {
        for (auto& bs : bodies_) {
            if (bs->rb->isKinematic || bs->children.empty()) continue;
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
            if (!now.count(key)) {
                // The hit normal points from what was hit towards the mover.
                if (mover->id < hit->id) now[key] = PairInfo{mover, hit, contact};
                else now[key] = PairInfo{hit, mover, ContactPoint{contact.point, -contact.normal}};
            }
        }
    }

    void writeBack() {
        for (auto& bs : bodies_) {
            Rigidbody& rb = *bs->rb;
            Transform& t = rb.transform();
            if (!rb.isKinematic) {
                const btTransform& pose = bs->body->getWorldTransform();
                t.setPosition(fromBt(pose.getOrigin()));
                if (!rb.freezeRotation) t.setRotation(fromBt(pose.getRotation()));
                rb.setVelocity(fromBt(bs->body->getLinearVelocity()));
                rb.setAngularVelocity(rb.freezeRotation ? Vector3{} : fromBt(bs->body->getAngularVelocity()));
            }
            bs->written = poseOf(t);
            bs->hasWritten = true;
        }
    }

    Vector3 velocityOf(const ColliderState* c) const { return c->attached ? c->attached->velocityBefore : Vector3{}; }

    std::vector<Event> compare(const std::map<PairKey, PairInfo>& now) const {
        std::vector<Event> events;
        for (const auto& [key, p] : now) {
            bool isNew = touching_.count(key) == 0;
            Event e{Event::Contact, p.a->collider, p.b->collider, p.contact, velocityOf(p.a), velocityOf(p.b)};
            if (p.a->trigger || p.b->trigger) {
                if (isNew) {
                    e.kind = Event::Enter;
                    events.push_back(e);
                }
                e.kind = Event::Stay;
                events.push_back(e);
            } else if (isNew) {
                events.push_back(e);
            }
        }
        for (const auto& [key, p] : touching_)
            if (!now.count(key) && (p.a->trigger || p.b->trigger) && !p.a->dead && !p.b->dead)
                events.push_back(Event{Event::Exit, p.a->collider, p.b->collider, p.contact, {}, {}});
        return events;
    }

    static void deliverTo(GameObject& g, const std::function<void(Behaviour&)>& hook) {
        if (g.isDestroyed()) return;
        // Index-based: a hook may add components to the object.
        for (size_t i = 0; i < g.components().size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(g.components()[i].get()))
                if (b->isActiveAndEnabled()) hook(*b);
    }

    // The behaviours of the collider's own object and of its body's object (once if the same).
    static void deliverSide(Collider& self, const std::function<void(Behaviour&)>& hook) {
        GameObject& own = self.gameObject();
        Rigidbody* rb = self.attachedRigidbody();
        GameObject* bodyObject = rb ? &rb->gameObject() : nullptr;
        deliverTo(own, hook);
        if (bodyObject && bodyObject != &own) deliverTo(*bodyObject, hook);
    }

    static void deliver(Time& time, const std::vector<Event>& events) {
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

    btDefaultCollisionConfiguration config_;
    Dispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;

    Log* log_ = nullptr;
    double accumulator_ = 0;
    long epoch_ = 0;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<BodyState>> bodies_;         // creation order
    std::vector<std::unique_ptr<ColliderState>> colliders_;  // creation order
    std::set<IgnoreKey> ignored_;
    std::set<Collider*> linkedColliders_;    // every component whose link names this world
    std::set<Rigidbody*> linkedBodies_;
    std::map<PairKey, PairInfo> touching_;   // pairs touching after the last step
    std::set<PairKey> near_;                 // pairs with any contact point in the last step
    // Bullet objects replaced during a sync live until it ends (a compound may still name them).
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> retiredArrays_;
    std::vector<std::unique_ptr<btCollisionObject>> retiredObjects_;
    std::vector<std::unique_ptr<btRigidBody>> retiredBodies_;
    std::vector<std::unique_ptr<btCompoundShape>> retiredCompounds_;
};

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) { return world_.pairAllowed(a, b); }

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

std::unique_ptr<PhysicsWorld> makeBulletWorld() { return std::make_unique<BulletWorld>(); }

}  // namespace bk
