#include "game/rounds/Battlefield.h"

#include "game/enemies/ShieldKnightGetWall.h"
#include "platform/scene/Scene.h"

namespace bk {

void destroyEnemies(Scene& scene) {
    for (GameObject* e : scene.findGameObjectsWithTag("Enemy")) {
        GameObject* whole = e->parent();
        // A shield knight goes with its whole instance (the one that hands it its wall), shield included.
        scene.destroy(whole && whole->getComponent<ShieldKnightGetWall>() ? whole : e);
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
