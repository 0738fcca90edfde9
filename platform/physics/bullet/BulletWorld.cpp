// The physics world over Bullet. Components are mirrored lazily: a Rigidbody or Collider that
// becomes live tells the world (the first step also looks over the whole scene for those that
// went live before it), and every fixed step first brings the Bullet objects in line with the
// live components (creation order), steps, sweeps fast bodies, writes poses and velocities back,
// and only then delivers the hooks recorded during the step.
//
// Cost per step is kept linear in the number of live bodies and colliders:
// - Two kinematic bodies never become a broadphase pair (neither can push the other, and no
//   contact between them is reported), and neither does a pair whose collisions are all ignored.
// - A body with one collider uses that collider's shape directly (no compound), a kinematic one
//   with its offset folded into the body's pose.
// - A collider whose size or scale changes (an enemy growing in) gets its new shape in place; the
//   body leaves and rejoins the broadphase only when its layout changes (colliders added or
//   removed, kinematic switched), which costs Bullet a walk over every pair.
// - Touching pairs and events live in flat vectors reused from step to step.
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>
#include <string>
#include <unordered_set>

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

enum class ShapeKind : uint8_t { Capsule, Box, Mesh, Other };

/// What a collider's Bullet shape was built from. The layout part (body, trigger, mesh) decides
/// where the shape lives; the rest only its size.
struct Signature {
    uint64_t body = 0;             ///< id of the body it moves with, 0 when static
    const void* mesh = nullptr;    ///< a mesh is never changed once built, so its address names it
    bool trigger = false;
    std::array<float, 9> dims{};   ///< scale, center, then the shape's own sizes

    bool sameLayout(const Signature& o) const { return body == o.body && mesh == o.mesh && trigger == o.trigger; }
    bool operator==(const Signature& o) const {
        if (!sameLayout(o)) return false;
        for (size_t i = 0; i < dims.size(); ++i)
            if (std::bit_cast<uint32_t>(dims[i]) != std::bit_cast<uint32_t>(o.dims[i])) return false;
        return true;
    }
};

struct BodyState;

/// The Bullet side of one collider. A solid collider on a body is a child of the body's shape;
/// any other collider (static, or a trigger) has a collision object of its own.
struct ColliderState {
    Collider* collider = nullptr;
    uint64_t id = 0;
    ShapeKind kind = ShapeKind::Other;
    bool dead = false;
    bool built = false;                 ///< sig holds what the shape was built from
    bool trigger = false;
    bool usable = false;
    Signature sig;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> verts;
    std::vector<int> tris;
    std::unique_ptr<btCollisionObject> object;   ///< own object (static or trigger)
    BodyState* body = nullptr;          ///< body whose shape it is part of
    BodyState* attached = nullptr;      ///< body it moves with (triggers included)
    btTransform offset = btTransform::getIdentity();   ///< scaled center in the object's space
    btTransform local = btTransform::getIdentity();    ///< pose in the body object's space
    float minExtent = 0;
    std::string warned;
    /// The objects from the collider's own up to its body's (or the root), as last looked up, and
    /// the body count then: while both hold, the body it moves with is still `attached`.
    static constexpr size_t kChain = 6;
    std::array<const GameObject*, kChain> chain{};
    size_t chainLength = 0;   ///< 0: not remembered
    bool chainToRoot = false;
    uint64_t chainEpoch = 0;
};

struct BodyState {
    Rigidbody* rb = nullptr;
    uint64_t id = 0;
    bool dead = false;
    bool dirty = true;     ///< layout changed: rebuilt, leaving and rejoining the broadphase
    bool reshape = false;  ///< a child's shape was replaced: swapped in place
    bool direct = false;   ///< the body's shape is its only child's shape, not a compound
    bool kinematic = false;  ///< as built
    /// Kinematic until this step: its new touches with static colliders and kinematic bodies are
    /// reported (so hooks can ignore them) but push it only from the next step on.
    bool probe = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> empty;        ///< stands in while the body has no solid collider
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> children;        ///< solid, usable colliders, in creation order once built
    btTransform written = btTransform::getIdentity();  ///< pose written to the object after the last step
    bool hasWritten = false;
    btTransform before = btTransform::getIdentity();   ///< pose at the start of the step
    Vector3 velocityBefore{};
    float sweepSize = 0;
    bool warnedMass = false;
};

using PairKey = std::pair<uint64_t, uint64_t>;
struct PairInfo {
    PairKey key;
    ColliderState* a = nullptr;   ///< the lower id
    ColliderState* b = nullptr;
    ContactPoint contact;         ///< normal points from b towards a
    size_t found = 0;             ///< order in which the step found it
};

/// By pair, and for one pair in the order found (a sort that needs no buffer of its own).
bool byKeyThenFound(const PairInfo& x, const PairInfo& y) { return x.key != y.key ? x.key < y.key : x.found < y.found; }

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
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    BulletWorld& world_;
};

/// Keeps pairs that can never matter out of the broadphase's pair cache altogether.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(BulletWorld& w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    BulletWorld& world_;
};

bool childPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1);

class BulletWorld final : public PhysicsWorld, public PhysicsBridge {
public:
    BulletWorld()
        : dispatcher_(&config_, *this),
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

    void bodyActivated(Rigidbody& rb) override { touchBody(rb); }
    void colliderActivated(Collider& c) override { touchCollider(c); }

    void dropCollider(Collider& c, bool destroyed) override {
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

    void dropBody(Rigidbody& r, bool destroyed) override {
        if (destroyed) {
            linkedBodies_.erase(&r);
            if (!unseen_.empty()) std::erase(unseen_, &r);
        }
        auto* bs = r.impl_ ? static_cast<BodyState*>(r.impl_->state) : nullptr;
        if (!bs) return;
        r.impl_->state = nullptr;
        bs->dead = true;
        anyDead_ = true;
        ++bodyEpoch_;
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
    bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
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
    bool responds(const btCollisionObject* a, const btCollisionObject* b) const {
        if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        auto probing = [](const btCollisionObject* o) {
            return o->getUserIndex() == kKindBody && static_cast<const BodyState*>(o->getUserPointer())->probe;
        };
        if (probing(a) && b->isStaticOrKinematicObject()) return false;
        if (probing(b) && a->isStaticOrKinematicObject()) return false;
        return true;
    }

    bool isIgnored(const ColliderState* a, const ColliderState* b) const {
        if (ignored_.empty()) return false;
        return ignored_.count(ignoreKey(a->collider, b->collider)) > 0;
    }

    bool isNear(const ColliderState* a, const ColliderState* b) const {
        PairKey key = std::minmax(a->id, b->id);
        return std::binary_search(near_.begin(), near_.end(), key);
    }

    ColliderState* resolve(const btCollisionObject* o, int childIndex) const {
        if (o->getUserIndex() == kKindCollider) return static_cast<ColliderState*>(o->getUserPointer());
        auto* bs = static_cast<BodyState*>(o->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(bs->children.size())) return bs->children[childIndex];
        return bs->children.size() == 1 ? bs->children[0] : nullptr;
    }

private:
    using IgnoreKey = std::pair<const Collider*, const Collider*>;
    struct IgnoreHash {
        size_t operator()(const IgnoreKey& k) const {
            auto x = reinterpret_cast<uintptr_t>(k.first), y = reinterpret_cast<uintptr_t>(k.second);
            return std::hash<uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ y);
        }
    };
    static IgnoreKey ignoreKey(const Collider* a, const Collider* b) { return std::less<>()(a, b) ? IgnoreKey{a, b} : IgnoreKey{b, a}; }
    static ColliderState* stateOf(Collider& c) { return c.impl_ ? static_cast<ColliderState*>(c.impl_->state) : nullptr; }
    static btCollisionObject* objectOf(ColliderState& c) {
        if (c.object) return c.object.get();
        if (c.body && c.body->body) return c.body->body.get();
        return nullptr;
    }

    /// Every collision between the two objects' colliders is ignored.
    bool allIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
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

    void warn(ColliderState* cs, Component& c, const std::string& text) {
        if (cs && cs->warned == text) return;
        if (cs) cs->warned = text;
        log_->warning("Physics: the " + std::string(c.typeName()) + " on \"" + c.gameObject().path() + "\" " + text);
    }

    void kill(ColliderState& cs) {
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

    void leaveBody(ColliderState& cs) {
        if (!cs.body) return;
        std::erase(cs.body->children, &cs);
        cs.body->dirty = true;
        cs.body = nullptr;
    }

    void step(Engine& e, float dt) {
        log_ = &e.log();
        sync(e.scene());
        world_.stepSimulation(dt, 0, dt);
        collectTouching();
        sweepFastBodies();
        writeBack();
        compare();
        touching_.swap(now_);
        deliver(e.time(), events_);
    }

    // ---- Components to Bullet ----

    void sync(Scene& scene) {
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
    static void prefetchAhead(const std::vector<std::unique_ptr<State>>& states, size_t i, ComponentOf componentOf) {
        // A dead state's component may be gone already: only live ones are followed.
        size_t n = states.size();
        if (i + 8 < n) __builtin_prefetch(states[i + 8].get());
        if (i + 4 < n && !states[i + 4]->dead) __builtin_prefetch(componentOf(*states[i + 4]));
        if (i + 2 < n && !states[i + 2]->dead) __builtin_prefetch(&componentOf(*states[i + 2])->gameObject());
    }

    static bool switchedOff(const Component& c) { return !c.enabled() || c.isDestroyed() || c.gameObject().isDestroyed(); }

    void touchBody(Rigidbody& rb) {
        auto* bs = rb.impl_ ? static_cast<BodyState*>(rb.impl_->state) : nullptr;
        if (bs) return;
        ++bodyEpoch_;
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

    void touchCollider(Collider& c) {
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

    void retireShape(ColliderState& cs) {
        if (cs.shape) retiredShapes_.push_back(std::move(cs.shape));
        if (cs.meshArray) retiredArrays_.push_back(std::move(cs.meshArray));
    }

    /// The live body the collider moves with, or null. Looked up again only when the objects
    /// from the collider up to that body (or to the root) changed, or a body came or went.
    BodyState* attachedBody(ColliderState& cs) {
        const GameObject* g = &cs.collider->gameObject();
        if (cs.chainEpoch == bodyEpoch_ && cs.chainLength > 0) {
            const GameObject* at = g;
            size_t i = 0;
            for (; i < cs.chainLength && at == cs.chain[i]; ++i) at = at->parent();
            if (i == cs.chainLength && (!cs.chainToRoot || !at)) return cs.attached;
        }
        Rigidbody* rb = cs.collider->attachedRigidbody();
        BodyState* bs = rb && rb->impl_ ? static_cast<BodyState*>(rb->impl_->state) : nullptr;
        if (bs && bs->dead) bs = nullptr;
        const GameObject* stop = rb ? &rb->gameObject() : nullptr;
        size_t n = 0;
        const GameObject* at = g;
        for (; at && n < ColliderState::kChain; at = at->parent()) {
            cs.chain[n++] = at;
            if (at == stop) break;
        }
        bool complete = stop ? (n > 0 && cs.chain[n - 1] == stop) : (at == nullptr);
        cs.chainLength = complete ? n : 0;
        cs.chainToRoot = !stop;
        cs.chainEpoch = bodyEpoch_;
        return bs;
    }

    void refreshCollider(ColliderState& cs) {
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

    static Signature signature(const ColliderState& cs, Collider& c, const BodyState* bs) {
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

    bool buildShape(ColliderState& cs, Collider& c, bool onBody) {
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
    btTransform childPose(const ColliderState& cs, const btTransform& bodyPose) const {
        if (&cs.collider->gameObject() == &cs.body->rb->gameObject()) return cs.offset;
        return bodyPose.inverse() * (poseOf(cs.collider->transform()) * cs.offset);
    }

    /// Where the Bullet body stands: the object's pose, or for a kinematic body using its only
    /// collider's shape directly, that collider's pose.
    btTransform bulletPose(const BodyState& bs, const btTransform& objectPose) const {
        if (!bs.direct || !bs.kinematic) return objectPose;
        const btTransform& local = bs.children[0]->local;
        if (local.getBasis() == btMatrix3x3::getIdentity())   // an offset only (its center)
            return btTransform(objectPose.getBasis(), objectPose.getOrigin() + objectPose.getBasis() * local.getOrigin());
        return objectPose * local;
    }

    void rebuild(BodyState& bs) {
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
    void reshape(BodyState& bs) {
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

    void pushCollider(ColliderState& cs) {
        if (!cs.object) return;
        btTransform pose = poseOf(cs.collider->transform()) * cs.offset;
        if (samePose(pose, cs.object->getWorldTransform())) return;
        cs.object->setWorldTransform(pose);
        world_.updateSingleAabb(cs.object.get());
    }

    // ---- Bullet to components ----

    void collectTouching() {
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
    static void settle(std::vector<PairInfo>& pairs) {
        std::sort(pairs.begin(), pairs.end(), byKeyThenFound);
        pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const PairInfo& x, const PairInfo& y) { return x.key == y.key; }),
                    pairs.end());
    }

    static bool contains(const std::vector<PairInfo>& sorted, const PairKey& key) {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), key,
                                   [](const PairInfo& p, const PairKey& k) { return p.key < k; });
        return it != sorted.end() && it->key == key;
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
    void sweepFastBodies() {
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

    void writeBack() {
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

    Vector3 velocityOf(const ColliderState* c) const { return c->attached ? c->attached->velocityBefore : Vector3{}; }

    void compare() {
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
    PairFilter filter_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;

    Log* log_ = nullptr;
    double accumulator_ = 0;
    bool scanned_ = false;
    bool anyDead_ = false;
    uint64_t nextId_ = 1;
    uint64_t bodyEpoch_ = 1;   ///< counts bodies coming and going
    std::vector<std::unique_ptr<BodyState>> bodies_;         // creation order
    std::vector<std::unique_ptr<ColliderState>> colliders_;  // creation order
    std::unordered_set<IgnoreKey, IgnoreHash> ignored_;
    std::set<Collider*> linkedColliders_;    // every component whose link names this world
    std::set<Rigidbody*> linkedBodies_;
    std::vector<Component*> unseen_;         // dropped without being told; watched until they come back
    std::vector<PairInfo> touching_;         // pairs touching after the last step, by key
    std::vector<PairInfo> now_;              // pairs touching in this step, by key
    std::vector<PairKey> near_;              // pairs with any contact point in the last step, sorted
    size_t found_ = 0;                       // touches found so far in this step
    std::vector<Event> events_;
    // Bullet objects replaced during a sync live until it ends (a compound may still name them).
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> retiredArrays_;
    std::vector<std::unique_ptr<btCollisionObject>> retiredObjects_;
    std::vector<std::unique_ptr<btRigidBody>> retiredBodies_;
    std::vector<std::unique_ptr<btCompoundShape>> retiredCompounds_;
};

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) { return world_.pairAllowed(a, b); }
bool Dispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) { return world_.responds(a, b); }

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    return world_.pairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                              static_cast<const btCollisionObject*>(p1->m_clientObject));
}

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
