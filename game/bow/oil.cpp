/*
 * Spreads fire from spill to spill: touching a burning one sets a lasting flag, the flag starts a
 * countdown, and its end activates the fire child, which makes this spill a burning one for its
 * own neighbours.
 */
#include "game/bow/oil.h"

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

bool oilBurns(const GameObject& spill) {
    const GameObject* fire = spill.child(0);
    return spill.compareTag("Oil") && fire && fire->activeSelf();
}

void oil::start() {
    if (!services().physics) return;
    GameObject* terrain = scene().findWithTag("Terrain");
    Collider* ground = terrain ? terrain->getComponent<MeshCollider>() : nullptr;
    Collider* own = gameObject().getComponent<Collider>();
    if (ground && own) physics().ignoreCollision(*own, *ground);
}

void oil::touched(Collider& other) {
    if (oilBurns(other.gameObject())) fire = true;
}

void oil::onTriggerEnter(Collider& other) { touched(other); }
// Needed besides the enter event, because a neighbour may start to burn when the two already
// overlap.
void oil::onTriggerStay(Collider& other) { touched(other); }

void oil::update() {
    if (!fire) return;
    // The rate is drawn anew each frame, so over many frames it averages near 1.25 and the timer
    // of 1 lasts about 0.8 s.
    timer -= time().deltaTime() * random().range(0.5f, 2.0f);
    if (timer > 0) return;
    if (GameObject* f = gameObject().child(0)) f->setActive(true);
}

void oil::inspect(Inspector& in) {
    in.field("timer", timer);
    in.field("fire", fire);
}

}  // namespace bk
