#include <vector>

#include "content/EnemyTemplates.h"
#include "tests/enemies/EnemyFixture.h"

namespace bk::test {
namespace {

/// The particle systems under an enemy that emit now, and how many sinking dusts it carries.
struct Dusts {
    int emitting = 0, sinking = 0;
};
Dusts dustsOf(GameObject& e) {
    Dusts d;
    std::vector<GameObject*> todo{&e};
    while (!todo.empty()) {
        GameObject* g = todo.back();
        todo.pop_back();
        if (g->name() == "SinkDust(Clone)") ++d.sinking;
        else if (auto* ps = g->getComponent<ParticleSystem>(); ps && g->name() == "Dust" && ps->emissionRate > 0) ++d.emitting;
        for (GameObject* c : g->children()) todo.push_back(c);
    }
    return d;
}

class DustWorld : public EnemyWorld {};

TEST_F(DustWorld, OnlyWalkingFeetAndSinkingBodiesRaiseDust) {
    // Spawned on the ground at height 0, as the spawn points do, far from their wall section.
    GameObject& wall = wallAt({0, 0, 60});
    GameObject& side = spawnPoint("SpawnU", {0, 0, 220});
    const struct {
        Template t;
        int walking;   // dust effects at the feet (the catapult's two wheels; the dragon flies)
    } kinds[] = {{knightTemplate(), 1}, {horseTemplate(), 1}, {catapultTemplate(), 2}, {dragonTemplate(), 0}};
    for (const auto& k : kinds) {
        GameObject* e = spawn(k.t, &side, {0, 0, 500}, &wall);
        w.seconds(0.5f);
        Dusts d = dustsOf(*e);
        EXPECT_EQ(d.emitting, k.walking) << k.t.name << " walking";
        EXPECT_EQ(d.sinking, 0) << k.t.name << " alive";
        // Killed where it stands: the walking dust stops; the sinking dust comes once below the ground.
        Ref<GameObject> body = e;
        e->getComponent<Health>()->damage(1000);
        w.frame();
        EXPECT_EQ(dustsOf(*e).emitting, 0) << k.t.name << " dead";
        ASSERT_TRUE(w.runUntil([&] { return !body || body->transform().position().y <= 0; }, 10)) << k.t.name;
        w.frame();
        if (body) {
            EXPECT_EQ(dustsOf(*body).sinking, 1) << k.t.name << " sinking";
        }
        w.scene().destroy(body.get());
        w.frame();
    }
}

TEST_F(DustWorld, ARiderAttackingRaisesNoDust) {
    GameObject& wall = wallAt({0, 0, 60});
    GameObject& side = spawnPoint("SpawnU", {0, 0, 220});
    GameObject* e = spawn(horseTemplate(), &side, {0, 0, 80}, &wall);   // within reach of the section
    w.seconds(1.5f);
    EXPECT_LT(wall.getComponent<WallHealth>()->health, 25);   // it attacks
    EXPECT_EQ(dustsOf(*e).emitting, 0);
}

}  // namespace
}  // namespace bk::test
