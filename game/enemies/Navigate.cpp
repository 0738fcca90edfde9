#include "game/enemies/Navigate.h"

namespace bk {

void Navigate::GetWall(Ref<GameObject> w) { wall = w; }
void Navigate::KnockBack(float force) { knockBack = force - 1; }
void Navigate::inspect(Inspector& in) {
    in.field("knockBack", knockBack);
    in.op("KnockBack", &Navigate::KnockBack, this);
}
void Navigate::start() {}
void Navigate::update() {}
void Navigate::onCollisionEnter(const Collision&) {}
void Navigate::onTriggerEnter(Collider&) {}
void Navigate::onTriggerStay(Collider&) {}
void Navigate::onTriggerExit(Collider&) {}
void Navigate::setAttack(bool) {}
void Navigate::setDust(float) {}
void Navigate::towerAttack(float) {}
void Navigate::wallAttack(float) {}
Collider* Navigate::ownCollider() const { return nullptr; }
GameObject* Navigate::findTower() { return nullptr; }

}  // namespace bk
