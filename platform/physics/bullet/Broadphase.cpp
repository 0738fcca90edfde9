/*
 * Keeps kinematic bodies in a third tree beside the base class's two (m_sets) and adds the pairs
 * between that tree and the others itself. The tree is chosen once, in createProxy, and recorded
 * in the proxy's stage, which the later calls read to pick their path. Pairs are added as soon as
 * a leaf is created or moves; the base class's pair cache holds them all, and its cleanup drops
 * those whose leaves no longer overlap. No search runs from a kinematic leaf into its own tree, so
 * two kinematic bodies never pair.
 */
#include "platform/physics/bullet/Broadphase.h"

#include <new>
#include <utility>

#include "platform/physics/bullet/BulletWorld.h"

namespace bk {
namespace bullet {

namespace {

/// Adds a pair for every two overlapping leaves, the lower id first (as the base class orders its
/// pairs, so a pair is the same whichever tree found it).
struct PairCollider final : btDbvt::ICollide {
    btDbvtBroadphase& broadphase;
    explicit PairCollider(btDbvtBroadphase& b) : broadphase(b) {}
    void Process(const btDbvtNode* na, const btDbvtNode* nb) override {
        if (na == nb) return;
        auto* pa = static_cast<btDbvtProxy*>(na->data);
        auto* pb = static_cast<btDbvtProxy*>(nb->data);
        if (pa->m_uniqueId > pb->m_uniqueId) std::swap(pa, pb);
        // Adding a pair the cache already holds returns the existing one, so finding it again
        // after a move does no harm. The cache also applies the collision filter here.
        broadphase.m_paircache->addOverlappingPair(pa, pb);
        // The base class's cleanup checks at least this many pairs per step, so pairs added here
        // have to count too.
        ++broadphase.m_newpairs;
    }
};

struct RayCollider final : btDbvt::ICollide {
    btBroadphaseRayCallback& callback;
    explicit RayCollider(btBroadphaseRayCallback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btDbvtProxy*>(leaf->data)); }
};

struct AabbCollider final : btDbvt::ICollide {
    btBroadphaseAabbCallback& callback;
    explicit AabbCollider(btBroadphaseAabbCallback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btDbvtProxy*>(leaf->data)); }
};

// Bullet hands createProxy the collision object as its user pointer. The user index and the
// kinematic flag must therefore be set before the body joins the world; changing the flag later
// does not move the proxy to another tree, which is why a body is rebuilt for it.
bool kinematicBody(void* userPtr) {
    const auto* o = static_cast<const btCollisionObject*>(userPtr);
    return o && o->getUserIndex() == kKindBody && o->isKinematicObject();
}

}  // namespace

KinematicBroadphase::~KinematicBroadphase() {
    // Bullet's world removes its objects first; what is left is freed with the tree.
    kinematic_.clear();
}

void KinematicBroadphase::pairWith(btDbvt& tree, const btDbvtNode* leaf) {
    PairCollider collider(*this);
    tree.collideTTpersistentStack(tree.m_root, leaf, collider);
}

btBroadphaseProxy* KinematicBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                    void* userPtr, int group, int mask, btDispatcher* dispatcher) {
    if (!kinematicBody(userPtr)) {
        btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher);
        // The base class has searched only its own two trees.
        pairWith(kinematic_, static_cast<btDbvtProxy*>(proxy)->leaf);
        return proxy;
    }
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabbMin, aabbMax, userPtr, group, mask);
    proxy->stage = kKinematicStage;
    // The counter is shared with the base class, so ids stay unique across all three trees and the
    // order within a pair is well defined.
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = kinematic_.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    pairWith(m_sets[0], proxy->leaf);
    pairWith(m_sets[1], proxy->leaf);
    return proxy;
}

void KinematicBroadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (!isKinematic(proxy)) {
        btDbvtBroadphase::destroyProxy(absproxy, dispatcher);
        return;
    }
    kinematic_.remove(proxy->leaf);
    // Needs the proxy still intact, so the memory is freed only after its pairs are gone.
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    btAlignedFree(proxy);
    m_needcleanup = true;
}

void KinematicBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                  btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (!isKinematic(proxy)) {
        // The base class looks the proxy up in its trees when its leaf moved; so is it here in
        // the kinematic one.
        const btDbvtNode* leaf = proxy->leaf;
        // Copied, because an update in place keeps the leaf's address but overwrites its box. The
        // address alone would miss such a move, and the box alone is not enough when the leaf
        // changes trees.
        const btDbvtVolume before = leaf->volume;
        btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
        if (proxy->leaf != leaf || NotEqual(proxy->leaf->volume, before)) pairWith(kinematic_, proxy->leaf);
        return;
    }
    // As the base class moves a proxy of its dynamic tree: the leaf's box reaches ahead along the
    // motion, and the leaf moves (and is looked up) only once the body leaves it.
    btDbvtVolume aabb = btDbvtVolume::FromMM(aabbMin, aabbMax);
    bool moved = false;
    if (Intersect(proxy->leaf->volume, aabb)) {
        // Both the motion and the size come from the proxy's old box, so this has to run before
        // the new bounds are stored below.
        const btVector3 delta = aabbMin - proxy->m_aabbMin;
        // Half the box's size times m_prediction: a box 2 wide with a prediction of 0.5 reaches
        // 0.5 ahead, towards the side it moved to.
        btVector3 velocity(((proxy->m_aabbMax - proxy->m_aabbMin) / 2) * m_prediction);
        for (int i = 0; i < 3; ++i)
            if (delta[i] < 0) velocity[i] = -velocity[i];
        moved = kinematic_.update(proxy->leaf, aabb, velocity, gDbvtMargin);
    } else {
        kinematic_.update(proxy->leaf, aabb);
        // The new box lies wholly outside the old leaf, a jump rather than a motion, so nothing is
        // predicted and the lookup is always needed.
        moved = true;
    }
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    if (moved) {
        m_needcleanup = true;
        pairWith(m_sets[1], proxy->leaf);
        pairWith(m_sets[0], proxy->leaf);
    }
}

void KinematicBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                                  const btVector3& aabbMin, const btVector3& aabbMax) {
    btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    RayCollider collider(rayCallback);
    // rayStack_ is scratch space kept between calls to save allocations, so one ray must finish
    // before the next starts.
    kinematic_.rayTestInternal(kinematic_.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                               rayCallback.m_lambda_max, aabbMin, aabbMax, rayStack_, collider);
}

void KinematicBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    AabbCollider collider(callback);
    // Leaf boxes can be larger than the objects' own, so the callback may also get objects that
    // are merely near.
    kinematic_.collideTV(kinematic_.m_root, btDbvtVolume::FromMM(aabbMin, aabbMax), collider);
}

void KinematicBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Rebalances a little each step, with at least one pass: 50 leaves and an m_dupdates of 10
    // give 1 + 500 / 100 = 6.
    kinematic_.optimizeIncremental(1 + (kinematic_.m_leaves * m_dupdates) / 100);
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void KinematicBroadphase::resetPool(btDispatcher* dispatcher) {
    // The base class counts only the leaves of its own trees. Resetting while kinematic proxies
    // remain would restart the id counter and hand out ids still in use.
    if (kinematic_.m_leaves == 0) btDbvtBroadphase::resetPool(dispatcher);
}

}  // namespace bullet
}  // namespace bk
