// The headless frame of the whole castle scene with N live enemies of every kind walking to
// their wall sections and attacking them (behaviours, animators and physics; no presenter).
#include <benchmark/benchmark.h>

#include <string>

#include "content/EnemyTemplates.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/enemies/Navigate.h"
#include "game/enemies/ShieldKnightGetWall.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace bk;

void EnemiesFrame(benchmark::State& state) {
    test::TestWorld w(7);
    w.buildCastle();
    Scene& scene = w.scene();
    const char* sides[4] = {"U", "D", "L", "R"};
    // The walls and the tower never fall, so the attackers keep attacking.
    for (GameObject* g : scene.objects()) {
        if (auto* wh = g->getComponent<WallHealth>()) wh->health = 1e9f;
        if (auto* ch = g->getComponent<CastleHealth>()) ch->health = 1e9f;
    }
    // Mostly foot soldiers, as the rounds send them; a few riders, catapults and dragons.
    const Template kinds[] = {vilagerTemplate(), knightTemplate(), shieldKnightWholeTemplate(), vilagerTemplate(),
                              knightTemplate(),  horseTemplate(),  catapultTemplate(),         dragonTemplate()};
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        std::string side = sides[i % 4];
        GameObject* spawn = scene.find("Spawn" + side);
        GameObject* wall = scene.find("Wall" + side);
        if (!spawn || !wall) {
            state.SkipWithError("the castle scene has no spawn points or walls");
            return;
        }
        // Half start along their wall and attack, half walk in from their spawn point.
        Vector3 from = spawn->transform().position(), w0 = wall->transform().position();
        Vector3 out = (from - w0).normalized(), along = Vector3::cross(out, Vector3::up());
        float spread = static_cast<float>((i * 37) % 90) - 45;
        Vector3 at = i % 2 ? w0 + out * 15 + along * spread : from + along * (spread * 2);
        const Template& t = kinds[(i / 4) % 8];
        GameObject* e = scene.instantiate(t, at, Quaternion::identity(), spawn);
        if (auto* g = e->getComponent<ShieldKnightGetWall>()) g->GetWall(wall);
        else if (auto* nav = e->getComponent<Navigate>()) nav->GetWall(wall);
    }
    w.seconds(1.5f);   // grown in and settled
    for (auto _ : state) w.frame();
    state.counters["enemies"] = n;
}

}  // namespace

BENCHMARK(EnemiesFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
