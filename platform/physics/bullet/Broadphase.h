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
    /// Frees the kinematic tree (the world has removed its objects before).
    ~KinematicBroadphase() override;
    KinematicBroadphase(const KinematicBroadphase&) = delete;
    KinematicBroadphase& operator=(const KinematicBroadphase&) = delete;

    /// Adds an object: a kinematic body to the kinematic tree, anything else as the base class does.
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    /// Removes an object from whichever tree holds it, with its pairs.
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    /// Moves an object's box (world units) in its tree.
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher* dispatcher) override;
    /// Walks a ray through all three trees.
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    /// Reports every object whose box overlaps the given one, from all three trees.
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    /// Finds the step's pairs: the base class's, then the kinematic bodies against the other trees.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    /// Empties the broadphase when no object is left in it.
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
