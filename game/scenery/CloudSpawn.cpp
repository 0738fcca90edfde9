/*
 * Counts down between clouds and places each new one at a random x on the starting line.
 */
#include "game/scenery/CloudSpawn.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void CloudSpawn::update() {
    // The timer starts at 0, so the first update already sends a cloud. The update that brings it
    // to 0 or below only counts; the cloud follows in the next one.
    if (timer > 0) {
        timer -= time().deltaTime();
        return;
    }
    timer = random().range(10.0f, 45.0f);
    const Vector3 at{random().range(-1000.0f, 500.0f), transform().position().y, -1500};
    if (GameObject* c = scene().instantiate(cloud, at, transform().rotation()))
        c->transform().setParent(&transform(), true);
}

void CloudSpawn::inspect(Inspector& in) {
    in.field("cloud", cloud);
    in.field("timer", timer);
}

}  // namespace bk
