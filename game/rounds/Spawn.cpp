#include "game/rounds/Spawn.h"

#include "game/enemies/Navigate.h"
#include "game/enemies/ShieldKnightGetWall.h"
#include "game/rounds/SpawnRules.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void Spawn::dificulty(int d) { difficulty = static_cast<float>(d); }

void Spawn::update() {
    timer -= time().deltaTime();
    if (difficulty < kEnemiesDifficulty[0]) {
        difficulty = 0;   // a remainder below the cheapest enemy is thrown away
        return;
    }
    // The draw happens in every frame with budget, also while the timer still runs.
    const int k = drawAffordableEnemy(static_cast<int>(enemies.size()), difficulty, random());
    if (k < 0 || timer > 0) return;

    difficulty -= kEnemiesDifficulty[static_cast<size_t>(k)];
    timer = random().range(0.1f, 1.0f);

    Transform& here = transform();
    const Vector3 at = here.position() + spawnScatter(random());
    GameObject* e = scene().instantiate(enemies[static_cast<size_t>(k)], at, here.rotation());
    if (!e) return;
    if (random().range(0, 2) == 1) {
        const Vector3 s = e->transform().localScale();
        e->transform().setLocalScale({-s.x, s.y, s.z});
    }
    e->transform().setParent(&here, true);

    if (!wall) return;
    // A shield knight's whole instance hands the wall on to its knight; any other enemy walks itself.
    if (auto* g = e->getComponent<ShieldKnightGetWall>()) g->GetWall(wall);
    else if (auto* n = e->getComponent<Navigate>()) n->GetWall(wall);
}

void Spawn::inspect(Inspector& in) {
    in.field("wall", wall);
    in.field("difficulty", difficulty);
    in.field("timer", timer);
    in.computed("enemies", [this] { return static_cast<int>(enemies.size()); });
    in.op("dificulty", &Spawn::dificulty, this);
}

}  // namespace bk
