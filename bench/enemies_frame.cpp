// The headless frame of the whole castle scene with N live enemies of every kind walking to
// their wall sections and attacking them (behaviours, animators and physics; no presenter), and
// the same in a round played by the bot.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "content/CastleScene.h"
#include "content/EnemyTemplates.h"
#include "content/FlowScreens.h"
#include "content/OilTemplates.h"
#include "game/castle/Upgrades.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/enemies/Navigate.h"
#include "game/enemies/ShieldKnightGetWall.h"
#include "game/rounds/AutoPlayer.h"
#include "game/rounds/SpawnController.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace bk;

/// The walls and the tower never fall, so the attackers keep attacking.
void unbreakable(Scene& scene) {
    for (GameObject* g : scene.objects()) {
        if (auto* wh = g->getComponent<WallHealth>()) wh->health = 1e9f;
        if (auto* ch = g->getComponent<CastleHealth>()) ch->health = 1e9f;
    }
}

/// n live enemies of every kind, mostly foot soldiers as the rounds send them, with a few riders,
/// catapults and dragons: half along their wall sections attacking, half walking in.
bool placeEnemies(Scene& scene, int n) {
    const char* sides[4] = {"U", "D", "L", "R"};
    const Template kinds[] = {vilagerTemplate(), knightTemplate(), shieldKnightWholeTemplate(), vilagerTemplate(),
                              knightTemplate(),  horseTemplate(),  catapultTemplate(),         dragonTemplate()};
    for (int i = 0; i < n; ++i) {
        std::string side = sides[i % 4];
        GameObject* spawn = scene.find("Spawn" + side);
        GameObject* wall = scene.find("Wall" + side);
        if (!spawn || !wall) return false;
        Vector3 from = spawn->transform().position(), w0 = wall->transform().position();
        Vector3 out = (from - w0).normalized(), along = Vector3::cross(out, Vector3::up());
        float spread = static_cast<float>((i * 37) % 90) - 45;
        Vector3 at = i % 2 ? w0 + out * 15 + along * spread : from + along * (spread * 2);
        const Template& t = kinds[(i / 4) % 8];
        GameObject* e = scene.instantiate(t, at, Quaternion::identity(), spawn);
        if (auto* g = e->getComponent<ShieldKnightGetWall>()) g->GetWall(wall);
        else if (auto* nav = e->getComponent<Navigate>()) nav->GetWall(wall);
    }
    return true;
}

void EnemiesFrame(benchmark::State& state) {
    test::TestWorld w(7);
    w.buildCastle();
    Scene& scene = w.scene();
    handOverToTheTower(scene, false);   // on the tower, no round: only these enemies
    unbreakable(scene);
    const int n = static_cast<int>(state.range(0));
    if (!placeEnemies(scene, n)) {
        state.SkipWithError("the castle scene has no spawn points or walls");
        return;
    }
    w.seconds(1.5f);   // grown in and settled
    // Under valgrind --tool=callgrind --instr-atstart=no only the measured frames are counted.
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) w.frame();
    CALLGRIND_STOP_INSTRUMENTATION;
    state.counters["enemies"] = n;
}

/// A frame of round 10 as the bot plays it: the round's own enemies and more up to n, burning and
/// unburnt oil spills along the walls, the bot's arrows, and money coming in with floating texts.
void RoundFrame(benchmark::State& state) {
    test::TestWorld w(7);
    w.buildCastle(SceneOptions{.autoplay = true});
    Scene& scene = w.scene();
    handOverToTheTower(scene, true);
    auto* controller = scene.findPath("Spawner")->getComponent<SpawnController>();
    test::fieldOf<int>(*controller, "round") = 10;
    w.frame();
    unbreakable(scene);
    const int n = static_cast<int>(state.range(0));
    if (!placeEnemies(scene, n - 18)) {   // round 10 sends about 18 more
        state.SkipWithError("the castle scene has no spawn points or walls");
        return;
    }
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.52f;
        GameObject* spill = scene.instantiate(oilSpillTemplate(), {70 * std::sin(a), 0, 70 * std::cos(a)}, {});
        if (i % 2) spill->child(0)->setActive(true);
    }
    Upgrades* money = Camera::main(scene)->gameObject().getComponent<Upgrades>();
    w.seconds(3);   // grown in, the bot shooting
    int frame = 0;
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        if (++frame % 20 == 0) money->increaseMoney(1);   // three floating texts a second
        w.frame();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    int live = 0;
    for (GameObject* e : scene.findGameObjectsWithTag("Enemy")) live += e->getComponent<Navigate>() != nullptr;
    state.counters["live_enemies"] = live;
    state.counters["shots"] = scene.findPath("AutoPlayer")->getComponent<AutoPlayer>()->shots;
}

}  // namespace

BENCHMARK(EnemiesFrame)->Arg(50)->Arg(200)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(RoundFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
