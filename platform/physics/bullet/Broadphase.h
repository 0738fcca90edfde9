#pragma once
#include <btBulletCollisionCommon.h>

namespace bk {
namespace bullet {

/// Bullet's tree broadphase with the kinematic bodies in a tree of their own. Two kinematic bodies
/// never make a pair (neither can push the other), yet in the shared trees every kinematic body
/// that moved was looked up against all its neighbours: enemies crowding along a wall made that
/// walk grow with the square of their number. A kinematic body that moves is looked up in the
/// other two trees only, and anything else that moves or comes also in the kinematic tree, so
/// the same pairs are found.
class KinematicBroadphase final : public btDbvtBroadphase {
public:
    KinematicBroadphase() = default;
    ~KinematicBroadphase() override;
    KinematicBroadphase(const KinematicBroadphase&) = delete;
    KinematicBroadphase& operator=(const KinematicBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;

private:
    /// The stage a proxy in the kinematic tree carries (the base class's are 0 to STAGECOUNT).
    static constexpr int kKinematicStage = STAGECOUNT + 1;
    static bool isKinematic(const btDbvtProxy* proxy) { return proxy->stage == kKinematicStage; }
    /// Pairs `leaf` with what overlaps it in `tree`, as the base class pairs its own.
    void pairWith(btDbvt& tree, const btDbvtNode* leaf);
    btDbvt kinematic_;
    btAlignedObjectArray<const btDbvtNode*> rayStack_;
};

}  // namespace bullet
}  // namespace bk
