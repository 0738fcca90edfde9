// The physics world over Bullet: its own types and the class, defined in BulletWorld.cpp (the world), BulletSync.cpp and BulletEvents.cpp.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBridge.h"
#include "platform/physics/bullet/Broadphase.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace bk::bullet {

inline constexpr int kKindCollider = 1, kKindBody = 2;

inline btVector3 toBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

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
            if (std::memcmp(&dims[i], &o.dims[i], sizeof dims[i]) != 0) return false;  // bit for bit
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
    /// The objects from the collider's own up to its body's (or the root), as last looked up, the
    /// Rigidbody found there and when: while the chain is the same and none of its objects had a
    /// component added or destroyed since, the same Rigidbody is found.
    static constexpr size_t kChain = 6;
    std::array<const GameObject*, kChain> chain{};
    size_t chainLength = 0;   ///< 0: not remembered
    bool chainToRoot = false;
    Rigidbody* chainBody = nullptr;
    uint64_t chainAt = 0;     ///< the objects' count of component changes when looked up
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
    /// For a kinematic body on its only collider's object: its transform's count of changes when
    /// it was last placed (0: not yet, or rebuilt since). While the count holds it stands there.
    uint64_t placedAt = 0;
};

using PairKey = std::pair<uint64_t, uint64_t>;
struct PairInfo {
    PairKey key;
    ColliderState* a = nullptr;   ///< the lower id
    ColliderState* b = nullptr;
    ContactPoint contact;         ///< normal points from b towards a
    size_t found = 0;             ///< order in which the step found it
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

class BulletWorld final : public PhysicsWorld, public PhysicsBridge {
public:
    BulletWorld();
    ~BulletWorld() override;

    void ignoreCollision(Collider& a, Collider& b, bool ignore) override;
    void simulate(Services& s) override;

    void bodyActivated(Rigidbody& rb) override { touchBody(rb); }
    void colliderActivated(Collider& c) override { touchCollider(c); }

    void dropCollider(Collider& c, bool destroyed) override;
    void dropBody(Rigidbody& r, bool destroyed) override;

    // Filters used by Bullet while it steps (and, through the pair filter, whenever it makes pairs).
    bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    bool responds(const btCollisionObject* a, const btCollisionObject* b) const;

    bool isIgnored(const ColliderState* a, const ColliderState* b) const;
    bool isNear(const ColliderState* a, const ColliderState* b) const;
    ColliderState* resolve(const btCollisionObject* o, int childIndex) const;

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
    static btCollisionObject* objectOf(ColliderState& c);

    bool allIgnored(const btCollisionObject* a, const btCollisionObject* b) const;
    void warn(ColliderState* cs, Component& c, const std::string& text);
    void kill(ColliderState& cs);
    void leaveBody(ColliderState& cs);
    void step(Services& s, float dt);

    // ---- Components to Bullet (BulletSync.cpp) ----

    void sync(Scene& scene);
    template <class State, class ComponentOf>
    static void prefetchAhead(const std::vector<std::unique_ptr<State>>& states, size_t i, ComponentOf componentOf);
    static bool switchedOff(const Component& c) { return !c.enabled() || c.isDestroyed() || c.gameObject().isDestroyed(); }
    void touchBody(Rigidbody& rb);
    void touchCollider(Collider& c);
    void retireShape(ColliderState& cs);
    BodyState* attachedBody(ColliderState& cs);
    void refreshCollider(ColliderState& cs);
    static Signature signature(const ColliderState& cs, Collider& c, const BodyState* bs);
    bool buildShape(ColliderState& cs, Collider& c, bool onBody);
    btTransform childPose(const ColliderState& cs, const btTransform& bodyPose) const;
    btTransform bulletPose(const BodyState& bs, const btTransform& objectPose) const;
    void rebuild(BodyState& bs);
    void reshape(BodyState& bs);
    void pushBody(BodyState& bs);
    void pushCollider(ColliderState& cs);

    // ---- Bullet to components (BulletEvents.cpp) ----

    void collectTouching();
    static void settle(std::vector<PairInfo>& pairs);
    static bool contains(const std::vector<PairInfo>& sorted, const PairKey& key);
    struct Sweep;
    void sweepFastBodies();
    void writeBack();
    Vector3 velocityOf(const ColliderState* c) const { return c->attached ? c->attached->velocityBefore : Vector3{}; }
    void compare();
    static void deliverTo(GameObject& g, const std::function<void(Behaviour&)>& hook);
    static void deliverSide(Collider& self, const std::function<void(Behaviour&)>& hook);
    static void deliver(Time& time, const std::vector<Event>& events);

    btDefaultCollisionConfiguration config_;
    Dispatcher dispatcher_;
    PairFilter filter_;
    KinematicBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;

    Log* log_ = nullptr;
    double accumulator_ = 0;
    bool scanned_ = false;
    bool anyDead_ = false;
    uint64_t nextId_ = 1;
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

}  // namespace bk::bullet
