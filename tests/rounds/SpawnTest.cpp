/*
 * Checks how a spawn point turns a budget into enemies, from single draws up to whole frames of a
 * scene. The rule tests call drawAffordableEnemy and spawnScatter directly with a seeded Random.
 * The Spawn tests build a small world, hand over a budget through dificulty, run frames, then look
 * at the spawn point's children and at what is left of the budget. An enemy's cost follows from
 * its place in the template list, so the length and order of that list decide what a budget can
 * buy. The last tests follow the wall reference into the spawned enemies and a debug key that sets
 * the budget of several points at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/enemies/Navigate.h"
#include "game/enemies/ShieldKnightGetWall.h"
#include "game/rounds/DebugSpawnKey.h"
#include "game/rounds/Spawn.h"
#include "game/rounds/SpawnRules.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

Template plain(std::string name) {
    return {std::move(name), [](GameObject&) {}};
}

// The digit in each name is the entry's index in the list, and the budget test reads it back to
// look up the cost.
std::vector<Template> sixKinds() {
    std::vector<Template> t;
    for (int k = 0; k < 6; ++k) t.push_back(plain("E" + std::to_string(k)));
    return t;
}

// One spawn point at (10, 2, 220) in a world of its own. The world owns the objects, so point and
// spawn are valid only as long as this struct lives.
struct SpawnWorld {
    explicit SpawnWorld(uint64_t seed, std::vector<Template> enemies = sixKinds()) : w(seed, 1.0f / 60.0f, false) {
        GameObject& p = w.create("SpawnU");
        p.transform().setPosition({10, 2, 220});
        point = &p;
        spawn = &p.addComponent<Spawn>();
        spawn->enemies = std::move(enemies);
    }
    /// Names of the spawned enemies, counted.
    std::map<std::string, int> spawned() {
        // Keys are instance names such as "E0(Clone)", so the size of the map is the number of
        // different kinds, not of enemies.
        std::map<std::string, int> m;
        for (auto* c : point->children()) ++m[c->name()];
        return m;
    }
    float budget() { return test::fieldOf<float>(*spawn, "difficulty"); }
    test::TestWorld w;
    GameObject* point = nullptr;
    Spawn* spawn = nullptr;
};

TEST(SpawnRules, NothingIsDrawnBelowTheCheapestCost) {
    Random rng(3);
    EXPECT_EQ(drawAffordableEnemy(6, 0, rng), -1);
    EXPECT_EQ(drawAffordableEnemy(6, 0.5f, rng), -1);
    EXPECT_EQ(drawAffordableEnemy(6, 0.999f, rng), -1);
}

TEST(SpawnRules, DrawsUniformlyAmongTheAffordableEntries) {
    // Budget 2.5 affords entries 0 (1.0), 1 (1.5) and 3 (2.5), not 2 (3.0), 4 (3.5) or 5 (5.0).
    Random rng(7);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[drawAffordableEnemy(6, 2.5f, rng)];
    // This must come before the lookups below, because seen[k] would insert a missing key. Three
    // keys also prove that no draw gave -1 or an entry too dear for 2.5.
    EXPECT_EQ(seen.size(), 3u);
    // 3000 draws over three entries give about 1000 each with a standard deviation near 26, so 120
    // leaves wide room for chance.
    for (int k : {0, 1, 3}) EXPECT_NEAR(seen[k], 1000, 120) << k;
    EXPECT_EQ(drawAffordableEnemy(1, 100, rng), 0);   // a one-entry list
}

TEST(SpawnRules, ScatterStaysWithinFiftyAlongXAndZ) {
    Random rng(11);
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 v = spawnScatter(rng);
        ASSERT_EQ(v.y, 0);
        ASSERT_LE(std::abs(v.x), 50);
        ASSERT_LE(std::abs(v.z), 50);
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
    }
    // The loop bounds alone would pass for a scatter that is always zero; these four checks demand
    // that it reaches nearly to both ends of each axis.
    EXPECT_LT(minX, -45);
    EXPECT_GT(maxX, 45);
    EXPECT_LT(minZ, -45);
    EXPECT_GT(maxZ, 45);
}

TEST(Spawn, BudgetsBelowOneProduceNothing) {
    for (int d : {0, -3}) {
        SpawnWorld s(1);
        s.spawn->dificulty(d);
        s.w.seconds(3);
        EXPECT_TRUE(s.spawned().empty()) << d;
        // A negative budget must end at 0 as well, not stay at -3.
        EXPECT_EQ(s.budget(), 0) << d;
    }
}

TEST(Spawn, ABudgetOfOneGivesOneCheapEnemyInTheFirstFrame) {
    SpawnWorld s(1);
    s.w.seconds(2);   // the timer has long run out between rounds
    s.spawn->dificulty(1);
    s.w.frame();
    EXPECT_EQ(s.spawned(), (std::map<std::string, int>{{"E0(Clone)", 1}}));
    s.w.seconds(3);
    EXPECT_EQ(s.spawned().size(), 1u);
    EXPECT_EQ(s.budget(), 0);
}

// Budget 2 ends as two entry-0 enemies, or one entry-1 enemy with 0.5 thrown away; budget 5 on
// a six-entry list can be spent on the entry-5 enemy alone.
TEST(Spawn, BudgetsOfTwoAndFiveOverManySeeds) {
    const std::map<std::string, int> two0{{"E0(Clone)", 2}}, one1{{"E1(Clone)", 1}}, one5{{"E5(Clone)", 1}};
    std::set<std::map<std::string, int>> outcomes2;
    bool dragonAlone = false;
    // A first draw of entry 5 has one chance in six at budget 5, so 60 seeds are ample to see it,
    // as they are for both outcomes of budget 2.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SpawnWorld a(seed);
        a.spawn->dificulty(2);
        a.w.seconds(3);
        outcomes2.insert(a.spawned());
        EXPECT_EQ(a.budget(), 0);

        SpawnWorld b(seed);
        b.spawn->dificulty(5);
        // Budget 5 buys at most five enemies of cost 1, and with gaps of up to about a second six
        // seconds are enough to spend it.
        b.w.seconds(6);
        if (b.spawned() == one5) dragonAlone = true;
        float spent = 0;
        const float cost[6] = {1.0f, 1.5f, 3.0f, 2.5f, 3.5f, 5.0f};
        // "E3(Clone)" gives index 3 and so cost 2.5. The costs do not rise with the index: entry 2
        // is dearer than entry 3.
        for (auto& [name, n] : b.spawned()) spent += cost[name[1] - '0'] * static_cast<float>(n);
        EXPECT_GT(spent, 4.0f);   // what is left is below the cheapest cost
        EXPECT_LE(spent, 5.0f);
    }
    EXPECT_EQ(outcomes2, (std::set<std::map<std::string, int>>{two0, one1}));
    EXPECT_TRUE(dragonAlone);
}

TEST(Spawn, ANewBudgetReplacesWhatIsLeft) {
    SpawnWorld s(5);
    s.spawn->dificulty(50);
    s.w.frame();
    s.spawn->dificulty(3);
    // Read before another frame can spend any of it. Adding to the remainder instead of replacing
    // it would show far more than 3.
    EXPECT_EQ(s.budget(), 3);
}

TEST(Spawn, EnemiesAreScatteredChildrenAtShortIntervalsAndHalfAreMirrored) {
    // With a single entry of cost 1, a budget of 200 gives exactly 200 enemies.
    SpawnWorld s(9, {plain("E0")});
    s.spawn->dificulty(200);
    std::vector<float> times;
    size_t count = 0;
    // The frame limit, 200 seconds of game time, only ends the loop if the budget is never used
    // up.
    for (int f = 0; f < 60 * 200 && s.budget() > 0; ++f) {
        s.w.frame();
        if (s.point->children().size() != count) {
            count = s.point->children().size();
            times.push_back(static_cast<float>(f) / 60);
        }
    }
    ASSERT_EQ(count, 200u);
    int mirrored = 0;
    for (auto* e : s.point->children()) {
        const Vector3 p = e->transform().position();
        // The scatter is centred on the spawn point, so x runs from -40 to 60 and z from 170 to
        // 270, while y keeps the point's 2.
        EXPECT_LE(std::abs(p.x - 10), 50);
        EXPECT_LE(std::abs(p.z - 220), 50);
        EXPECT_FLOAT_EQ(p.y, 2);
        const Vector3 sc = e->transform().localScale();
        EXPECT_FLOAT_EQ(std::abs(sc.x), 1);
        EXPECT_FLOAT_EQ(sc.y, 1);
        if (sc.x < 0) ++mirrored;
    }
    // Mirroring shows as a negative x scale. Of 200 even chances about 100 come out mirrored, with
    // a standard deviation near 7, so 70 to 130 is about four deviations either way.
    EXPECT_GT(mirrored, 70);
    EXPECT_LT(mirrored, 130);
    for (size_t i = 1; i < times.size(); ++i) {
        const float gap = times[i] - times[i - 1];
        // Times are whole frames, so a gap between 0.1 and 1 second can be measured up to one
        // frame short or long.
        EXPECT_GE(gap, 0.1f - 1.0f / 60);
        EXPECT_LE(gap, 1.0f + 1.0f / 60);
    }
}

TEST(Spawn, TheTimerFollowsTheTimeScale) {
    SpawnWorld s(2, {plain("E0")});
    s.spawn->dificulty(5);
    s.w.frame();
    ASSERT_EQ(s.point->children().size(), 1u);
    s.w.time().setTimeScale(0);
    s.w.seconds(5);
    EXPECT_EQ(s.point->children().size(), 1u);
    s.w.time().setTimeScale(1);
    // Four enemies remain, at most about a second apart, so five seconds bring them all.
    s.w.seconds(5);
    EXPECT_EQ(s.point->children().size(), 5u);
}

// Enemies with their navigation switched off, so only the hand-over of the wall is watched.
Template walker(std::string name) {
    return {std::move(name), [](GameObject& root) { root.addComponent<Navigate>().setEnabled(false); }};
}
// The root carries the hand-over while Navigate sits on a child, so a search of the root alone
// finds no Navigate to give the wall to.
Template shieldKnightWhole(std::string name) {
    return {std::move(name), [](GameObject& root) {
                GameObject& knight = root.scene().createObject("ShieldKnight", &root);
                knight.addComponent<Navigate>().setEnabled(false);
                root.addComponent<ShieldKnightGetWall>().knight = &knight;
            }};
}

TEST(Spawn, TheWallGoesToTheShieldKnightThroughItsHandOverAndToOthersDirectly) {
    struct Row {
        Template t;
        bool throughHandOver;
    };
    const Row rows[] = {
        {walker("Knight"), false},
        {shieldKnightWhole("ShieldKnightWhole"), true},
        // Told apart by the hand-over it carries, whatever its name or its own Navigate.
        {[] {
             Template t = shieldKnightWhole("ShieldKnightWholeBig");
             // The earlier build is copied out first and captured by value, since t.build is about
             // to be replaced and t itself goes out of scope.
             auto inner = t.build;
             t.build = [inner](GameObject& r) {
                 inner(r);
                 r.addComponent<Navigate>().setEnabled(false);
             };
             return t;
         }(),
         true},
    };
    for (const auto& row : rows) {
        SpawnWorld s(4, {row.t});
        GameObject& wall = s.w.create("WallU");
        s.spawn->wall = &wall;
        s.spawn->dificulty(1);
        s.w.frame();
        ASSERT_EQ(s.point->children().size(), 1u) << row.t.name;
        GameObject* e = s.point->children()[0];
        auto* g = e->getComponent<ShieldKnightGetWall>();
        auto* own = e->getComponent<Navigate>();
        if (row.throughHandOver) {
            ASSERT_TRUE(g);
            EXPECT_EQ(test::fieldOf<Ref<GameObject>>(*g, "wall").get(), &wall);
            auto* knightNav = e->find("ShieldKnight")->getComponent<Navigate>();
            // By the end of the frame that spawned it, the wall has passed from the hand-over on
            // to the knight's own Navigate.
            EXPECT_EQ(test::fieldOf<Ref<GameObject>>(*knightNav, "wall").get(), &wall);
        } else {
            ASSERT_TRUE(own) << row.t.name;
            EXPECT_EQ(test::fieldOf<Ref<GameObject>>(*own, "wall").get(), &wall) << row.t.name;
            if (g) {
                EXPECT_FALSE(test::fieldOf<Ref<GameObject>>(*g, "wall")) << row.t.name;
            }
        }
    }
}

TEST(Spawn, WithoutAWallEnemiesStillCome) {
    SpawnWorld s(4, {walker("Knight")});
    s.spawn->dificulty(1);
    s.w.frame();
    ASSERT_EQ(s.point->children().size(), 1u);
    EXPECT_FALSE(test::fieldOf<Ref<GameObject>>(*s.point->children()[0]->getComponent<Navigate>(), "wall"));
}

TEST(DebugSpawnKey, TheKeyGivesEverySpawnPointTheBudget) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& d = w.create("SpawnDebug");
    auto& key = d.addComponent<DebugSpawnKey>();
    std::vector<Spawn*> spawns;
    for (const char* n : {"SpawnU", "SpawnD", "SpawnL", "SpawnR"}) {
        GameObject& p = w.create(n);
        spawns.push_back(&p.addComponent<Spawn>());
        key.spawns.push_back(&p);
    }
    w.frame();
    w.feed().keyDown("b");
    w.frame();
    for (auto* s : spawns) EXPECT_GT(test::fieldOf<float>(*s, "difficulty"), 0);   // empty lists spend nothing
    // Called directly with no frame in between, so the zero comes from give itself and not from
    // spending.
    key.give(0);
    for (auto* s : spawns) EXPECT_EQ(test::fieldOf<float>(*s, "difficulty"), 0);
}

}  // namespace
}  // namespace bk
