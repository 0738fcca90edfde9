/*
 * Clears the field by tag lookup, enemies before arrows, handing the scene each object to destroy.
 */
#include "game/rounds/Battlefield.h"

#include "platform/scene/Scene.h"

namespace bk {

void destroyEnemies(Scene& scene) {
    for (GameObject* e : scene.findGameObjectsWithTag("Enemy")) {
        GameObject* whole = e->parent();
        // An enemy with no parent, or with a parent of another name, is destroyed alone.
        scene.destroy(whole && whole->name() == "ShieldKnightWhole(Clone)" ? whole : e);
    }
}

void destroyArrows(Scene& scene) {
    for (GameObject* a : scene.findGameObjectsWithTag("Arrow")) scene.destroy(a);
}

void clearBattlefield(Scene& scene) {
    destroyEnemies(scene);
    destroyArrows(scene);
}

}  // namespace bk
