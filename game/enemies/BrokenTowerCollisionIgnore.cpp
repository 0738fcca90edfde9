/*
 * Answers a touch by an object tagged Tower by exempting the two colliders from each other, if
 * this one has a MeshCollider.
 */
#include "game/enemies/BrokenTowerCollisionIgnore.h"

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace bk {

void BrokenTowerCollisionIgnore::onCollisionEnter(const Collision& c) {
    if (!c.gameObject || !c.collider || !c.gameObject->compareTag("Tower")) return;
    if (auto* own = gameObject().getComponent<MeshCollider>()) physics().ignoreCollision(*c.collider, *own);
}

}  // namespace bk
