/*
 * Sorts out, at the moment of contact, which objects this capsule should stop colliding with, and
 * exempts just that pair of colliders.
 */
#include "game/enemies/CollisionIgnore.h"

#include "game/enemies/Navigate.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace bk {

void CollisionIgnore::onCollisionEnter(const Collision& c) {
    if (!c.gameObject || !c.collider) return;
    auto* own = gameObject().getComponent<CapsuleCollider>();
    if (!own) return;
    const GameObject& other = *c.gameObject;
    // Health::NoHealth destroys Navigate at death, so an object tagged Enemy without one is taken
    // as dead.
    bool deadEnemy = other.compareTag("Enemy") && !other.getComponent<Navigate>();
    if (other.compareTag("Terrain") || deadEnemy) physics().ignoreCollision(*c.collider, *own);
    const GameObject* parent = gameObject().parent();
    if (other.compareTag("Tower") && parent && parent->name() == "Horse(Clone)") physics().ignoreCollision(*c.collider, *own);
}

}  // namespace bk
