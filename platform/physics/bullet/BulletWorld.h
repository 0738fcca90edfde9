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

/// What a Bullet object's user index says it stands for: a collider's own object, or a body.
inline constexpr int kKindCollider = 1, kKindBody = 2;

/// Our vector as Bullet's.
inline btVector3 toBt(Vector3 v) { return {v.x, v.y, v.z}; }
/// Our rotation as Bullet's.
inline btQuaternion toBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
/// A transform's world pose, without its scale.
inline btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

/// Which of our collider types a shape was built for.
enum class ShapeKind : uint8_t { Capsule, Box, Mesh, Other };

/// What a collider's Bullet shape was built from. The layout part (body, trigger, mesh) decides
/// where the shape lives; the rest only its size.
struct Signature {
    uint64_t body = 0;             ///< id of the body it moves with, 0 when static
    const void* mesh = nullptr;    ///< a mesh is never changed once built, so its address names it
    /// Whether it was built for a trigger.
    bool trigger = false;
    std::array<float, 9> dims{};   ///< scale, center, then the shape's own sizes

    /// Whether the shape lives in the same place: the same body, mesh and trigger flag.
    bool sameLayout(const Signature& o) const { return body == o.body && mesh == o.mesh && trigger == o.trigger; }
    /// The same layout and, bit for bit, the same sizes.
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
    /// The collider it is the Bullet side of.
    Collider* collider = nullptr;
    /// A serial that orders pairs and events the same way on every run.
    uint64_t id = 0;
    /// Which collider type it is.
    ShapeKind kind = ShapeKind::Other;
    /// Dropped: skipped from now on and freed later.
    bool dead = false;
    bool built = false;                 ///< sig holds what the shape was built from
    /// Whether the collider is a trigger, as built.
    bool trigger = false;
    /// Whether a usable shape could be built from its sizes (a box of no size gives none).
    bool usable = false;
    /// What the shape was built from.
    Signature sig;
    /// The Bullet shape.
    std::unique_ptr<btCollisionShape> shape;
    /// A mesh collider's triangles as Bullet reads them.
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    /// A mesh collider's vertices, scaled, x y z each.
    std::vector<btScalar> verts;
    /// A mesh collider's triangles, three vertex indices each.
    std::vector<int> tris;
    std::unique_ptr<btCollisionObject> object;   ///< own object (static or trigger)
    BodyState* body = nullptr;          ///< body whose shape it is part of
    BodyState* attached = nullptr;      ///< body it moves with (triggers included)
    btTransform offset = btTransform::getIdentity();   ///< scaled center in the object's space
    btTransform local = btTransform::getIdentity();    ///< pose in the body object's space
    /// The shape's smallest size, world units: a longer move in one step is swept.
    float minExtent = 0;
    /// The last warning given about this collider, so it is given once.
    std::string warned;
    /// The objects from the collider's own up to its body's (or the root), as last looked up, the
    /// Rigidbody found there and when: while the chain is the same and none of its objects had a
    /// component added or destroyed since, the same Rigidbody is found.
    static constexpr size_t kChain = 6;
    /// Those objects, from the collider's own upwards.
    std::array<const GameObject*, kChain> chain{};
    size_t chainLength = 0;   ///< 0: not remembered
    /// Whether the chain runs up to the root (no body was found).
    bool chainToRoot = false;
    /// The Rigidbody found at the chain's end, or null.
    Rigidbody* chainBody = nullptr;
    uint64_t chainAt = 0;     ///< the objects' count of component changes when looked up
};

/// The Bullet side of one rigid body: its object and the shape made of its solid colliders.
struct BodyState {
    /// The body it is the Bullet side of.
    Rigidbody* rb = nullptr;
    /// A serial that orders pairs and events the same way on every run.
    uint64_t id = 0;
    /// Dropped: skipped from now on and freed later.
    bool dead = false;
    bool dirty = true;     ///< layout changed: rebuilt, leaving and rejoining the broadphase
    bool reshape = false;  ///< a child's shape was replaced: swapped in place
    bool direct = false;   ///< the body's shape is its only child's shape, not a compound
    bool kinematic = false;  ///< as built
    /// Kinematic until this step: its new touches with static colliders and kinematic bodies are
    /// reported (so hooks can ignore them) but push it only from the next step on.
    bool probe = false;
    /// The shape of a body with several solid colliders, or one off its centre.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> empty;        ///< stands in while the body has no solid collider
    /// The Bullet body.
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> children;        ///< solid, usable colliders, in creation order once built
    btTransform written = btTransform::getIdentity();  ///< pose written to the object after the last step
    /// Whether `written` holds a pose yet.
    bool hasWritten = false;
    btTransform before = btTransform::getIdentity();   ///< pose at the start of the step
    /// Velocity at the start of the step, world units a second (zero for a kinematic body).
    Vector3 velocityBefore{};
    /// Its colliders' smallest size, world units: a longer move in one step is swept.
    float sweepSize = 0;
    /// Whether the warning about its mass has been given.
    bool warnedMass = false;
    /// For a kinematic body on its only collider's object: its transform's count of changes when
    /// it was last placed (0: not yet, or rebuilt since). While the count holds it stands there.
    uint64_t placedAt = 0;
};

/// Two colliders' ids, the lower first.
using PairKey = std::pair<uint64_t, uint64_t>;
/// Two colliders touching in a step, and where.
struct PairInfo {
    /// Their ids, the lower first.
    PairKey key;
    ColliderState* a = nullptr;   ///< the lower id
    ColliderState* b = nullptr;
    ContactPoint contact;         ///< normal points from b towards a
    size_t found = 0;             ///< order in which the step found it
};

/// A contact or trigger hook to be delivered after the step, in the order found.
struct Event {
    /// A collision's contact, or a trigger overlap beginning, going on or ending.
    enum Kind { Contact, Enter, Stay, Exit } kind;
    /// The first collider (the hooks of both objects are called).
    Collider* a;
    /// The second collider.
    Collider* b;
    /// Where they touched.
    ContactPoint contact;
    /// The bodies' velocities before the step, world units a second.
    Vector3 velocityA, velocityB;
};

class BulletWorld;

/// Bullet's dispatcher asking the world which pairs collide and which push each other apart.
class Dispatcher final : public btCollisionDispatcher {
public:
    /// A dispatcher for world `w`.
    Dispatcher(btCollisionConfiguration* c, BulletWorld& w) : btCollisionDispatcher(c), world_(w) {}
    /// Whether the pair is tested at all (BulletWorld::pairAllowed).
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    /// Whether a touching pair pushes apart (BulletWorld::responds).
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    BulletWorld& world_;
};

/// Keeps pairs that can never matter out of the broadphase's pair cache altogether.
class PairFilter final : public btOverlapFilterCallback {
public:
    /// A filter for world `w`.
    explicit PairFilter(BulletWorld& w) : world_(w) {}
    /// Whether the pair may matter (BulletWorld::pairAllowed).
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    BulletWorld& world_;
};

/// The physics world over Bullet: keeps the Bullet objects in step with our components and delivers the hooks.
class BulletWorld final : public PhysicsWorld, public PhysicsBridge {
public:
    /// An empty world.
    BulletWorld();
    /// Cuts the components' links to it and frees every Bullet object.
    ~BulletWorld() override;

    /// Makes the two colliders pass through each other (or no longer).
    void ignoreCollision(Collider& a, Collider& b, bool ignore) override;
    /// Runs the frame's fixed steps and their hooks; called by the engine.
    void simulate(Services& s) override;

    /// A body became live: it joins (or is rebuilt) before the next step.
    void bodyActivated(Rigidbody& rb) override { touchBody(rb); }
    /// A collider became live: it joins (or is rebuilt) before the next step.
    void colliderActivated(Collider& c) override { touchCollider(c); }

    /// A collider left the world: its Bullet side goes; destroyed, it is also forgotten by the ignored pairs.
    void dropCollider(Collider& c, bool destroyed) override;
    /// A body left the world: its Bullet side goes.
    void dropBody(Rigidbody& r, bool destroyed) override;

    // Filters used by Bullet while it steps (and, through the pair filter, whenever it makes pairs).
    /// Whether two objects may collide or overlap at all.
    bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    /// Whether two touching objects push each other apart.
    bool responds(const btCollisionObject* a, const btCollisionObject* b) const;

    /// Whether ignoreCollision was asked for the two colliders.
    bool isIgnored(const ColliderState* a, const ColliderState* b) const;
    /// Whether the two colliders had a contact point in the last step.
    bool isNear(const ColliderState* a, const ColliderState* b) const;
    /// The collider behind a Bullet object (and child shape of a body), or null.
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
