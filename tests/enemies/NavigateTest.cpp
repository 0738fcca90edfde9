/*
 * Tests how enemies choose a target, walk, attack, get thrown back and shoot. An enemy is spawned
 * under a named spawn point and handed a wall; after a frame its target is read, and the test then
 * often moves it by hand to just inside or outside its reach instead of waiting for the walk.
 * Private state is read, and once set, through fieldOf. Rates are checked as a loss or a distance
 * over a known time, with margins for a frame more or less.
 */
#include "game/enemies/CatapultShoot.h"
#include "game/enemies/ShieldKnightGetWall.h"
#include "tests/enemies/EnemyFixture.h"

namespace bk::test {

namespace {
// Meaningful only after the enemy's first frame, since the target is chosen then. The zero vector
// stands for the tower, which is at the origin.
Vector3 targetOf(GameObject* e) { return fieldOf<Vector3>(*e->getComponent<Navigate>(), "target"); }
float wallHealth(GameObject& w) { return w.getComponent<WallHealth>()->health; }
}  // namespace

// The parent's name decides the axis: under SpawnU the point varies along x by up to 49, under
// SpawnL along z by up to 40. The other coordinates are the wall's own.
TEST_F(EnemyWorld, TargetIsAPointAlongTheWallFacingTheSpawnSide) {
    GameObject& wall = wallAt({10, 5, -60});
    GameObject& up = spawnPoint("SpawnU", {0, 0, -200});
    GameObject& left = spawnPoint("SpawnL", {-200, 0, 0});
    // Stands exactly where SpawnU does, so a different target can only come from the name.
    GameObject& other = spawnPoint("Somewhere", {0, 0, -200});
    Template knight = bareEnemy("Knight");
    // The point varies from enemy to enemy, so the limits are tried twenty times.
    for (int i = 0; i < 20; ++i) {
        GameObject* u = spawn(knight, &up, {0, 1, -200}, &wall);
        GameObject* l = spawn(knight, &left, {-200, 1, 0}, &wall);
        GameObject* o = spawn(knight, &other, {0, 1, -200}, &wall);
        w.frame();
        Vector3 tu = targetOf(u), tl = targetOf(l);
        EXPECT_GE(tu.x, 10 - 49.0f);
        EXPECT_LE(tu.x, 10 + 49.0f);
        EXPECT_EQ(tu.y, 5);
        EXPECT_EQ(tu.z, -60);
        EXPECT_EQ(tl.x, 10);
        EXPECT_EQ(tl.y, 5);
        EXPECT_GE(tl.z, -60 - 40.0f);
        EXPECT_LE(tl.z, -60 + 40.0f);
        EXPECT_EQ(targetOf(o), Vector3{});   // not under a spawn point: the tower
        for (GameObject* g : {u, l, o}) w.scene().destroy(g);
    }
}

// The knight's parent is the root of its own template, so the spawn point is one level further up.
// The wall is handed to the root too, and has to reach the knight from there.
TEST_F(EnemyWorld, ShieldKnightTakesItsSideFromItsGrandparent) {
    GameObject& wall = wallAt({0, 1, -50});
    GameObject& side = spawnPoint("SpawnR", {200, 0, 0});
    Template whole{"ShieldKnightWhole", [](GameObject& root) {
                       auto& gw = root.addComponent<ShieldKnightGetWall>();
                       GameObject& k = root.scene().createObject("ShieldKnight", &root);
                       bareEnemy("ShieldKnight").build(k);
                       gw.knight = &k;
                   }};
    GameObject* e = w.scene().instantiate(whole, {200, 1, 0}, Quaternion::identity(), &side);
    e->getComponent<ShieldKnightGetWall>()->GetWall(&wall);
    w.frame();
    GameObject* k = e->child(0);
    Vector3 t = targetOf(k);
    EXPECT_EQ(t.x, 0);
    // SpawnR varies z as SpawnL does: -50 - 40 = -90 up to -50 + 40 = -10.
    EXPECT_GE(t.z, -90);
    EXPECT_LE(t.z, -10);
    EXPECT_EQ(fieldOf<float>(*k->getComponent<Navigate>(), "speed"), 2);
    EXPECT_NEAR(k->transform().position().y, 1, 1e-4f);
}

TEST_F(EnemyWorld, DragonFliesAtTheTowerAt160WhateverItsWall) {
    GameObject& wall = wallAt({0, 1, -50});
    GameObject& side = spawnPoint("SpawnD", {0, 0, -300});
    GameObject* d = spawn(bareEnemy("Dragon"), &side, {0, 0, -300}, &wall);
    w.frames(2);
    EXPECT_EQ(targetOf(d), Vector3{});
    // Spawned at height 0, it is at its flying height within two frames.
    EXPECT_NEAR(d->transform().position().y, 160, 1);
    // It leans down half as far as the line to the tower.
    float pitch = d->transform().eulerAngles().x;
    // atan2(160, 300) is about 28 degrees, so a lean of about 14 is expected. The margin of 1
    // covers the little it has flown.
    float full = std::atan2(160.0f, 300.0f) * 57.29578f;
    EXPECT_NEAR(pitch, full * 0.5f, 1);
}

TEST_F(EnemyWorld, FallenWallSendsAttackersToTheTowerWalking) {
    GameObject& wall = wallAt({0, 1, -50});
    GameObject& side = spawnPoint("SpawnU", {0, 0, -200});
    GameObject* a = spawn(bareEnemy("Knight"), &side, {0, 1, -200}, &wall);
    GameObject* b = spawn(bareEnemy("Knight"), &side, {0, 1, -200}, &wall);
    w.frame();
    // Five units short of the target is well within a knight's reach, so both attack at once.
    for (GameObject* e : {a, b}) e->transform().setPosition(targetOf(e) + Vector3{0, 0, -5});
    // Plenty, so that the wall cannot fall during the second that is measured.
    wall.getComponent<WallHealth>()->health = 1000;
    w.seconds(1);
    // Two knights in range: 2 per second each, whatever the frame rate.
    EXPECT_NEAR(wallHealth(wall), 1000 - 4, 0.1f);
    EXPECT_TRUE(a->getComponent<Animator>()->getBool("attack"));
    Vector3 before = a->transform().position();
    wall.setActive(false);
    // One frame has to be enough to choose the tower, drop the attack flag and take a step towards
    // it.
    w.frame();
    EXPECT_EQ(targetOf(a), Vector3{});
    EXPECT_EQ(targetOf(b), Vector3{});
    EXPECT_FALSE(a->getComponent<Animator>()->getBool("attack"));
    EXPECT_LT(a->transform().position().magnitude(), before.magnitude());
}

TEST_F(EnemyWorld, WallAlreadyDownAtStartMeansTheTower) {
    GameObject& wall = wallAt({0, 1, -50});
    wall.setActive(false);
    GameObject& side = spawnPoint("SpawnU", {0, 0, -200});
    GameObject* e = spawn(bareEnemy("Vilager"), &side, {0, 1, -200}, &wall);
    w.frame();
    EXPECT_EQ(targetOf(e), Vector3{});
    // Spawned at height 1, the villager is set to its own walking height in the first frame.
    EXPECT_NEAR(e->transform().position().y, 0.1f, 0.05f);
}

// Puts one enemy just inside and one just outside the reach of each kind, so the limit is pinned
// to within about a unit.
TEST_F(EnemyWorld, TowerAttackWearsTheTowerDownInRange) {
    struct Case { const char* kind; float inRange, outOfRange, perSecond; } cases[] = {
        {"Vilager", 32.9f, 34, 1}, {"Knight", 34.9f, 36, 2}, {"Horse", 39.9f, 41, 2},
    };
    auto* castle = tower->getComponent<CastleHealth>();
    for (auto c : cases) {
        Template t = bareEnemy(c.kind);
        GameObject* near = w.instantiate(t, {0, 0, -c.inRange});
        GameObject* far = w.instantiate(t, {0, 0, -c.outOfRange});
        w.frame();
        // Held heights change the 3D distance; place both again at their held height.
        float h = near->transform().position().y;
        // Reach is measured in three dimensions, so the height is taken out of the ground
        // distance. At height 13, for instance, 39.9 would need z = -37.7.
        near->transform().setPosition({0, h, -std::sqrt(c.inRange * c.inRange - h * h)});
        far->transform().setPosition({0, h, -std::sqrt(c.outOfRange * c.outOfRange - h * h)});
        // Refilled after the placing frame, so just the next one is measured.
        castle->health = 100;
        w.frame();
        // One frame's loss from one attacker, 2 / 60 = 0.033 for a knight. Were the far one
        // attacking too, it would be double.
        EXPECT_NEAR(castle->health, 100 - c.perSecond / 60.0f, 1e-3f) << c.kind;
        EXPECT_TRUE(near->getComponent<Animator>()->getBool("attack")) << c.kind;
        EXPECT_FALSE(far->getComponent<Animator>()->getBool("attack")) << c.kind;
        w.scene().destroy(near);
        w.scene().destroy(far);
    }
}

TEST_F(EnemyWorld, OilHalvesTheSpeedAndLeavingRestoresIt) {
    GameObject* e = w.instantiate(bareEnemy("Horse"), {0, 13, -300});
    GameObject& oil = w.create("Oil");
    oil.setTag("Oil");
    auto& vol = oil.addComponent<BoxCollider>();
    vol.isTrigger = true;
    w.frame();
    auto& nav = *e->getComponent<Navigate>();
    Hooks::triggerEnter(nav, vol);
    EXPECT_EQ(fieldOf<float>(nav, "speed"), 2.5f);
    // Staying in the oil must not halve the speed again: 2.5 has to hold and not fall to 1.25.
    for (int i = 0; i < 5; ++i) Hooks::triggerStay(nav, vol);
    EXPECT_EQ(fieldOf<float>(nav, "speed"), 2.5f);
    Hooks::triggerExit(nav, vol);
    EXPECT_EQ(fieldOf<float>(nav, "speed"), 5);
    GameObject& box = w.create("Box");
    auto& other = box.addComponent<BoxCollider>();
    // A collider without the Oil tag changes nothing.
    Hooks::triggerEnter(nav, other);
    EXPECT_EQ(fieldOf<float>(nav, "speed"), 5);
}

TEST_F(EnemyWorld, FullChargeKnockBackThrowsAnAttackerBackAbout4AndAHalfSpeeds) {
    GameObject& wall = wallAt({0, 1, -50});
    // Keeps the wall standing, so the knight does not turn to the tower midway.
    wall.getComponent<WallHealth>()->health = 1000;
    GameObject& side = spawnPoint("SpawnU", {0, 0, -200});
    GameObject* k = spawn(bareEnemy("Knight"), &side, {0, 1, -200}, &wall);
    w.frame();
    Vector3 t = targetOf(k);
    k->transform().setPosition(t + Vector3{0, 0, -5});
    w.frame();
    k->getComponent<Navigate>()->KnockBack(1.5f);
    EXPECT_EQ(k->getComponent<Navigate>()->knockBack, 0.5f);
    w.frame();
    // Backwards at full speed in the first frame: 0.5 × 2 × 3 / 10 × 90 / 60.
    EXPECT_NEAR(Vector3::distance(k->transform().position(), t), 5 + 0.45f, 0.01f);
    // The push starts at 0.45 a frame, or 27 units a second, and fades evenly to 0 in about a
    // second. That averages 13.5 a second and so covers 13.5 units.
    w.seconds(1.1f);
    EXPECT_EQ(k->getComponent<Navigate>()->knockBack, 0);
    // Still in wall range (below 20), so it stands where it landed: 4.5 × 3 further back.
    EXPECT_NEAR(Vector3::distance(k->transform().position(), t), 5 + 13.5f, 0.4f);
}

TEST_F(EnemyWorld, GrowsInOverTheFirstSecondAndStaysMirrored) {
    GameObject& side = spawnPoint("SpawnU", {0, 0, -300});
    GameObject* e = w.scene().instantiate(bareEnemy("Knight"), {0, 1, -300}, Quaternion::identity(), &side);
    // Set before the first frame, because that frame takes the full size from here and then
    // shrinks x and y to 0. The negative x is a mirrored model, and its sign must survive the
    // growth.
    e->transform().setLocalScale({-2, 2, 2});
    w.frame();
    EXPECT_EQ(e->transform().localScale(), (Vector3{0, 0, 2}));
    w.seconds(0.5f);
    EXPECT_NEAR(e->transform().localScale().x, -1, 0.05f);
    EXPECT_NEAR(e->transform().localScale().y, 1, 0.05f);
    w.seconds(0.6f);
    Vector3 s = e->transform().localScale();
    // Growth goes in steps of 2 / 60 a frame and may stop up to one step from the full size.
    EXPECT_NEAR(s.x, -2, 2.0f / 60 + 1e-3f);
    EXPECT_LT(s.x, -1.9f);
    EXPECT_NEAR(s.y, 2, 2.0f / 60 + 1e-3f);
    EXPECT_EQ(s.z, 2);
    w.seconds(0.5f);
    EXPECT_EQ(e->transform().localScale(), s);   // no longer touched
}

// The rider and the horse model have an animator each, and the flag must reach the second one both
// when it is set and when it is cleared.
TEST_F(EnemyWorld, RiderSharesTheAttackFlagWithItsHorse) {
    Template rider{"Horse", [](GameObject& g) {
                       bareEnemy("Horse").build(g);
                       GameObject& h = g.scene().createObject("HorseModel", &g);
                       h.addComponent<Animator>();
                       g.getComponent<Navigate>()->Horse = &h;
                   }};
    // Height 13 and z = -30 make a distance of 32.7, inside the horse's reach of about 40.
    GameObject* e = w.instantiate(rider, {0, 13, -30});
    w.frame();
    Animator* horse = e->child(0)->getComponent<Animator>();
    EXPECT_TRUE(horse->getBool("attack"));
    e->transform().setPosition({0, 13, -300});
    w.frame();
    EXPECT_FALSE(horse->getBool("attack"));
}

TEST_F(EnemyWorld, CatapultShootsFromRangeAndItsArmFollowsTheTimer) {
    GameObject& wall = wallAt({0, 3.5f, -50});
    wall.getComponent<WallHealth>()->health = 1000;
    GameObject& side = spawnPoint("SpawnU", {0, 0, -300});
    int thrown = 0;
    Template stone{"Stone", [&thrown](GameObject& g) {
                       // The build function runs once for each stone made, so this counts the
                       // throws.
                       ++thrown;
                       g.addComponent<CatapultShoot>();
                   }};
    Template cat{"Catapult", [&stone](GameObject& g) {
                     bareEnemy("Catapult").build(g);
                     GameObject& arm = g.scene().createObject("Arm", &g);
                     auto* n = g.getComponent<Navigate>();
                     n->CatapultArm = &arm;
                     n->Ammo = stone;
                 }};
    GameObject* far = spawn(cat, &side, {0, 3.5f, -300}, &wall);
    GameObject* near = spawn(cat, &side, {0, 3.5f, -300}, &wall);
    w.frame();
    Vector3 t = targetOf(near);
    // 111 and 105 lie on either side of the catapult's reach: the first has to walk on, the second
    // stands and shoots.
    far->transform().setPosition(t + Vector3{0, 0, -111});
    near->transform().setPosition(t + Vector3{0, 0, -105});
    // Five seconds of standing: the timer runs out while it waits.
    auto* nn = near->getComponent<Navigate>();
    // Shortened so that the first throw comes half a second from now.
    fieldOf<float>(*nn, "shootTimer") = 0.5f;
    w.seconds(0.25f);
    GameObject* arm = near->child(0);
    // The arm turns 15 degrees a second while the timer runs down, so 0.25 s gives 3.75.
    EXPECT_NEAR(arm->transform().localEulerAngles().x, 0.25f * 15, 0.3f);
    EXPECT_EQ(thrown, 0);
    w.seconds(0.3f);
    EXPECT_EQ(thrown, 1);
    // The throw at 0.5 s puts the arm at 45 and it comes back at 15 degrees a second. After 0.55 s
    // in all it has had 0.05 s for that: 45 - 0.75 = 44.25.
    EXPECT_NEAR(arm->transform().localEulerAngles().x, 45 - 15 * (0.3f - 0.25f), 1.5f);
    // The catapult 111 away walked on instead.
    EXPECT_LT(Vector3::distance(far->transform().position(), t), 110);
    // By now it is in reach as well, and its own stones would upset the count.
    w.scene().destroy(far);
    w.seconds(3);
    // The throws are 3 s apart, so the second comes at 3.5 s, just before the 3.55 s reached here.
    EXPECT_EQ(thrown, 2);
}

TEST_F(EnemyWorld, DragonThrowsAtTheTowerFromItselfEveryThreeSeconds) {
    Template ball{"FireBall", [](GameObject& g) { g.addComponent<CatapultShoot>(); }};
    Template dragon{"Dragon", [&ball](GameObject& g) {
                        bareEnemy("Dragon").build(g);
                        g.getComponent<Navigate>()->Ammo = ball;
                    }};
    GameObject* d = w.instantiate(dragon, {0, 160, -90});
    // Time for one throw but not for a second.
    w.seconds(3.5f);
    // Searches the scene anew at each call, so no list of balls is kept that could go stale.
    auto balls = [&] {
        std::vector<GameObject*> out;
        for (GameObject* g : w.scene().objects())
            if (g->name() == "FireBall(Clone)") out.push_back(g);
        return out;
    };
    ASSERT_EQ(balls().size(), 1u);
    EXPECT_EQ(fieldOf<Vector3>(*balls()[0]->getComponent<CatapultShoot>(), "t"), Vector3{});
    EXPECT_TRUE(d->getComponent<AudioSource>()->oneShots().empty());   // no throw sound
    EXPECT_TRUE(d->getComponent<Animator>()->getBool("attack"));
}

}  // namespace bk::test
