/*
 * These tests check how enemies, shields and siege shots lose health, burn, die and vanish. Most
 * hits skip the physics engine: the fixture builds an arrow, wraps it in a collision and hands
 * that straight to the behaviour's hook, so the loss can be read on the next line. Whatever
 * depends on time, such as the outline, burning, sinking and shot flight, is driven by stepping
 * the test world's clock by frames or seconds. Objects expected to disappear are watched through
 * Ref handles, which turn empty once the object is gone.
 */
#include "content/EnemyTemplates.h"
#include "game/bow/Stick.h"
#include "game/enemies/CatapultShoot.h"
#include "game/enemies/Fire.h"
#include "game/enemies/shield.h"
#include "tests/enemies/EnemyFixture.h"

namespace bk::test {

namespace {

// Adds arrows, direct hits and short readers to the enemy world. The bare enemies share one build
// and differ in name and collider, so the expected hit points (125 for a Knight, 250 for a
// Catapult) follow from the name.
class HealthWorld : public EnemyWorld {
protected:
    /// An arrow of this charge (1 to 1.5); a fire arrow carries a flame child.
    GameObject& arrow(float charge, bool fire) {
        GameObject& a = w.create(fire ? "FlameArrow(Clone)" : "Arrow(Clone)");
        a.setTag("Arrow");
        a.addComponent<CapsuleCollider>();
        auto& s = a.addComponent<Stick>();
        // Maps a charge of 1 to 1.5 onto 0 to 1: 1.25 becomes 0.5 and 1.5 becomes 1. A plain arrow
        // is never told of a charge.
        if (charge > 1) s.Charged((charge - 1) * 2);
        if (fire) w.create("Flame", &a);
        return a;
    }
    void hit(Behaviour& b, GameObject& by) {
        Collision c;
        c.gameObject = &by;
        c.collider = by.getComponent<Collider>();
        // One default contact, so that a handler which reads the first contact finds one.
        c.contacts.push_back({});
        Hooks::collisionEnter(b, c);
    }
    void hitWith(GameObject* enemy, float charge, bool fire) { hit(*enemy->getComponent<Health>(), arrow(charge, fire)); }
    float hp(GameObject* e) { return e->getComponent<Health>()->health; }
    // The bare enemy has two materials with an outline colour each; the last one is read.
    Color outline(GameObject* e) { return e->getComponent<MeshRenderer>()->materials.back().getColor("_OutlineColor"); }
    GameObject* enemy(const char* kind) {
        GameObject* e = w.instantiate(bareEnemy(kind), {0, 0, -300});
        w.frame();
        return e;
    }
};

}  // namespace

// A plain arrow takes 50 and a full charge 75. The Knight's 125 thus last two hits (25 left) and
// end with the third, while the Horse keeps 125 - 75 = 50.
TEST_F(HealthWorld, ArrowsTakeHitPointsByChargeAndKnockBackOnlyTheSurvivors) {
    GameObject* v = enemy("Vilager");
    hitWith(v, 1, false);
    EXPECT_EQ(hp(v), 0);
    EXPECT_EQ(v->getComponent<Navigate>(), nullptr);   // dead: it lost its Navigate

    GameObject* k = enemy("Knight");
    hitWith(k, 1, false);
    hitWith(k, 1, false);
    EXPECT_EQ(hp(k), 25);
    EXPECT_NE(k->getComponent<Navigate>(), nullptr);
    hitWith(k, 1, false);
    EXPECT_EQ(k->getComponent<Navigate>(), nullptr);

    GameObject* h = enemy("Horse");
    hitWith(h, 1.5f, false);
    EXPECT_EQ(hp(h), 50);
    EXPECT_EQ(h->getComponent<Navigate>()->knockBack, 0.5f);
    GameObject* h2 = enemy("Horse");
    // 70 lies just under the 75 of a full charge, so this hit kills where the same hit on a fresh
    // horse did not.
    fieldOf<float>(*h2->getComponent<Health>(), "health") = 70;
    // Fetched before the hit, because a dead enemy no longer gives out its Navigate.
    auto* nav2 = h2->getComponent<Navigate>();
    hitWith(h2, 1.5f, false);   // a killing charged hit does not knock back
    EXPECT_EQ(nav2->knockBack, 0);
}

TEST_F(HealthWorld, FireArrowsBurnOnlyTheCatapult) {
    GameObject* k = enemy("Knight");
    hitWith(k, 1.25f, true);
    EXPECT_EQ(hp(k), 0);   // trunc(62.5 + 62.5) = 125

    Template cat{"Catapult", [](GameObject& g) {
                     bareEnemy("Catapult").build(g);
                     // Starts disabled, so finding it enabled after the hit shows that the fire
                     // arrow lit it.
                     g.addComponent<Fire>().setEnabled(false);
                 }};
    GameObject* c = w.instantiate(cat, {0, 0, -300});
    w.frame();
    hitWith(c, 1.25f, true);
    // The Catapult loses 2 × trunc(62.5) = 124, one less than the Knight, whose two halves are
    // summed before truncation.
    EXPECT_EQ(hp(c), 250 - 124);
    EXPECT_TRUE(c->getComponent<Fire>()->enabled());

    Template dragon{"Dragon", [](GameObject& g) {
                        bareEnemy("Dragon").build(g);
                        g.addComponent<Fire>().setEnabled(false);
                    }};
    GameObject* d = w.instantiate(dragon, {0, 0, -300});
    w.frame();
    hitWith(d, 1.1f, true);
    // 55 for the arrow and 55 for its fire make 110. The dragon takes the extra damage, yet its
    // Fire stays off.
    EXPECT_EQ(hp(d), 350 - 110);
    EXPECT_FALSE(d->getComponent<Fire>()->enabled());
}

// The second hit must not extend the red: counted from that hit, it would last until 0.25 s. The
// checks at 8 and 10 frames, about 0.133 s and 0.167 s, lie on either side of 0.15 s.
TEST_F(HealthWorld, RedOutlineEndsPointOneFiveSecondsAfterTheFirstHitOfASeries) {
    GameObject* k = enemy("Knight");
    EXPECT_EQ(outline(k), (Color{0, 0, 0, 1}));
    hitWith(k, 1, false);
    EXPECT_EQ(outline(k), (Color{1, 0, 0, 1}));
    w.frames(6);   // 0.1 s later
    hitWith(k, 1, false);
    w.frames(2);
    EXPECT_EQ(outline(k), (Color{1, 0, 0, 1}));
    w.frames(2);   // 0.15 s after the first hit
    EXPECT_EQ(outline(k), (Color{0, 0, 0, 1}));
}

TEST_F(HealthWorld, CatapultBurnsDownAndIsRemovedTenSecondsAfterIgnition) {
    Template cat{"Catapult", [](GameObject& g) {
                     bareEnemy("Catapult").build(g);
                     auto& f = g.addComponent<Fire>();
                     f.fire = {"Flame", [](GameObject& fl) { fl.addComponent<ParticleSystem>(); }};
                     f.setEnabled(false);
                 }};
    GameObject* c = w.instantiate(cat, {0, 0, -300});
    w.frame();
    c->getComponent<Fire>()->setEnabled(true);
    Ref<GameObject> ref = c;
    // At 50 a second 4.9 s cost 245 of the 250, so 5 are left; 0.2 s later the health is below
    // zero.
    w.seconds(4.9f);
    EXPECT_GT(hp(c), 0);
    GameObject* flame = w.scene().find("Flame(Clone)");
    ASSERT_NE(flame, nullptr);
    EXPECT_NEAR(flame->transform().position().x, c->transform().position().x, 1e-3f);
    w.seconds(0.2f);
    EXPECT_LE(hp(c), 0);   // 250 at 50 a second
    // This brings the total to 9.9 s since ignition. The burnt-out catapult must still be there,
    // and be gone at 10.1 s.
    w.seconds(4.8f);
    ASSERT_TRUE(ref);
    w.seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(HealthWorld, OilAndTriggers) {
    GameObject* k = enemy("Knight");
    auto& h = *k->getComponent<Health>();
    GameObject& spill = w.create("Oil");
    spill.setTag("Oil");
    auto& vol = spill.addComponent<BoxCollider>();
    vol.isTrigger = true;
    GameObject& fire = w.create("Fire", &spill);
    // The inactive Fire child is what makes the spill unlit; activating it further down lights the
    // same spill.
    fire.setActive(false);
    // Entering any trigger costs 15 × frame time once; an unlit spill does no more.
    w.time().setInFixedStep(true);
    // With the clock in a fixed step of 0.02 s, entering costs 15 × 0.02 = 0.3, which leaves
    // 124.7.
    Hooks::triggerEnter(h, vol);
    EXPECT_NEAR(h.health, 125 - 15 * w.time().fixedDeltaTime(), 1e-4f);
    for (int i = 0; i < 50; ++i) Hooks::triggerStay(h, vol);
    EXPECT_NEAR(h.health, 125 - 15 * w.time().fixedDeltaTime(), 1e-4f);
    fire.setActive(true);
    for (int i = 0; i < 50; ++i) Hooks::triggerStay(h, vol);   // one second of physics steps
    // The lit spill takes 5 over the 50 steps, or 0.1 a step, on top of the 0.3 for entering:
    // 119.7.
    EXPECT_NEAR(h.health, 125 - 15 * w.time().fixedDeltaTime() - 5, 1e-3f);
    w.time().setInFixedStep(false);
}

TEST_F(HealthWorld, DeathRunsOnceHopsAndSinksAwayWithTheWholeShieldKnight) {
    Template whole = shieldKnightWholeTemplate();
    GameObject* inst = w.instantiate(whole, {0, 1, -300});
    w.frame();
    GameObject* k = inst->find("ShieldKnight");
    ASSERT_NE(k, nullptr);
    auto* src = k->getComponent<AudioSource>();
    GameObject* effect = k->find("DeathEffect");
    EXPECT_FALSE(effect->activeSelf());
    // Damage acts at once, so the sound, the effect and the red outline are checked before another
    // frame runs.
    k->getComponent<Health>()->damage(200);
    EXPECT_EQ(src->oneShots().size(), 1u);
    EXPECT_GE(src->pitch, 0.9f);
    EXPECT_LE(src->pitch, 1.1f);
    k->getComponent<Health>()->damage(10);
    EXPECT_EQ(src->oneShots().size(), 1u);   // a dead enemy dies no more
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(outline(k), (Color{1, 0, 0, 1}));
    // Both handles are taken while the objects live. The knight is a child of the instance, and
    // its death has to remove the parent and the shield too.
    Ref<GameObject> whole2 = inst, shieldObj = inst->find("Shield");
    w.frames(10);
    EXPECT_GT(k->transform().position().y, 1);   // hopped up
    EXPECT_TRUE(w.runUntil([&] { return !whole2; }, 10));
    EXPECT_FALSE(shieldObj);
}

TEST_F(HealthWorld, ShieldCatchesArrowsAndBurns) {
    Template whole = shieldKnightWholeTemplate();
    GameObject* inst = w.instantiate(whole, {0, 1, -300});
    w.frame();
    GameObject* s = inst->find("Shield");
    auto& sh = *s->getComponent<shield>();
    for (int i = 0; i < 3; ++i) hit(sh, arrow(1, false));
    // Three hits of 50 leave 50, so a shield starts at 200. The fourth brings it to zero, and it
    // is gone after the next frame.
    EXPECT_EQ(fieldOf<float>(sh, "health"), 50);
    w.frame();
    EXPECT_TRUE(Ref<GameObject>(s));
    hit(sh, arrow(1, false));
    w.frame();
    EXPECT_EQ(inst->find("Shield"), nullptr);

    GameObject* inst2 = w.instantiate(whole, {0, 1, -300});
    w.frame();
    GameObject* s2 = inst2->find("Shield");
    auto& sh2 = *s2->getComponent<shield>();
    hit(sh2, arrow(1, true));
    // Fire multiplies the loss by 1.5: 200 - 1.5 × 50 = 125.
    EXPECT_EQ(fieldOf<float>(sh2, "health"), 125);
    EXPECT_EQ(s2->children().size(), 1u);
    hit(sh2, arrow(1.25f, true));   // another flame on a burning shield; 1.5 × trunc(62.5)
    EXPECT_EQ(fieldOf<float>(sh2, "health"), 125 - 93);
    EXPECT_EQ(s2->children().size(), 2u);
    // Burning oil adds no flame to a burning shield; the log tells what the spill was.
    GameObject& spill = w.create("Oil");
    spill.setTag("Oil");
    auto& vol = spill.addComponent<BoxCollider>();
    // Created active, so this oil burns, unlike the unlit spill of OilAndTriggers.
    w.create("Fire", &spill);
    // Cleared so that the lines compared below come from this trigger alone.
    w.log().clear();
    Hooks::triggerEnter(sh2, vol);
    EXPECT_EQ(s2->children().size(), 2u);
    EXPECT_EQ(w.debugLines(), (std::vector<std::string>{"1", "2", "3"}));
    Ref<GameObject> gone = s2;
    // No frame has passed since the first flame, so 32 are still left. At 25 a second they last
    // 1.28 s; 0.1 s is added as margin.
    w.seconds(32.0f / 25 + 0.1f);
    EXPECT_FALSE(gone);
}

// After 95 steps of 1 unit a shot is 5 units out, after 47 steps of 2 it is 6. One more step
// brings either to 4, where it lands, so both frame rates take 1.6 s.
TEST_F(HealthWorld, ShotsArriveByGameTimeAndHitHard) {
    GameObject& wall = wallAt({0, 0, 0}, "WallU");
    struct Case { const char* name; bool atWall; float dt; int frames; float towerLoss, wallLoss; } cases[] = {
        {"Stone", true, 1.0f / 60, 96, 0, 7},
        {"Stone", false, 1.0f / 60, 96, 8, 0},
        {"FireBall", false, 1.0f / 30, 48, 12, 0},
    };
    auto* castle = tower->getComponent<CastleHealth>();
    auto* wh = wall.getComponent<WallHealth>();
    for (auto c : cases) {
        w.dt = c.dt;
        // Castle and wall are shared by the cases, so each case starts them at 100 again.
        castle->health = 100;
        wh->health = 100;
        const bool fireBall = std::string(c.name) == "FireBall";
        Template shot{c.name, [fireBall](GameObject& g) {
                          auto& cs = g.addComponent<CatapultShoot>();
                          cs.debries = {"Debries", [](GameObject&) {}};
                          cs.fireBall = fireBall;
                      }};
        GameObject* s = w.instantiate(shot, {0, 0, -100});
        // Both calls aim at the same point. The wall passed as second argument decides who pays:
        // the section loses 7 and the tower nothing.
        if (c.atWall) s->getComponent<CatapultShoot>()->target({0, 0, 0}, &wall);
        else s->getComponent<CatapultShoot>()->target({0, 0, 0});
        Ref<GameObject> ref = s;
        w.frames(c.frames - 1);
        EXPECT_TRUE(ref) << c.name;
        // One unit a frame at 60 frames per second, two at 30: still 5 or 6 units out.
        EXPECT_NEAR(s->transform().position().z, c.dt > 0.02f ? -6 : -5, 1e-3f) << c.name;
        w.frame();
        EXPECT_FALSE(ref) << c.name;
        EXPECT_NEAR(castle->health, 100 - c.towerLoss, 1e-4f) << c.name;
        EXPECT_NEAR(wh->health, 100 - c.wallLoss, 1e-4f) << c.name;
        GameObject* d = w.scene().find("Debries(Clone)");
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->transform().position().y, c.atWall ? 0 : 10, 1e-3f) << c.name;
        // Removed so that the next case's search by name cannot find this debris.
        w.scene().destroy(d);
        w.frame();
    }
    // Paused, a shot hangs still.
    Template shot{"Stone", [](GameObject& g) { g.addComponent<CatapultShoot>(); }};
    GameObject* s = w.instantiate(shot, {0, 0, -100});
    s->getComponent<CatapultShoot>()->target({0, 0, 0});
    w.time().setTimeScale(0);
    w.frames(10);
    EXPECT_NEAR(s->transform().position().z, -100, 1e-4f);
    w.time().setTimeScale(1);
}

TEST(EnemyTemplates, EveryKindIsATaggedOutlinedBodyThatWalks) {
    TestWorld w;
    for (const Template& t : {vilagerTemplate(), knightTemplate(), horseTemplate(), catapultTemplate(), dragonTemplate()}) {
        GameObject* e = w.instantiate(t, {0, 0, -300});
        EXPECT_EQ(e->tag(), "Enemy") << t.name;
        auto* r = e->getComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->material().hasProperty("_Outline"));
        EXPECT_TRUE(r->material().hasProperty("_OutlineColor"));
        EXPECT_FALSE(e->getComponent<Rigidbody>()->useGravity);
        EXPECT_NE(e->getComponent<Health>(), nullptr);
        EXPECT_NE(e->getComponent<Animator>(), nullptr);
    }
    // Checked apart from the loop because its root holds the knight and the shield as separate
    // children.
    GameObject* whole = w.instantiate(shieldKnightWholeTemplate(), {0, 1, -300});
    EXPECT_NE(whole->find("ShieldKnight"), nullptr);
    EXPECT_NE(whole->find("Shield"), nullptr);
    // Nothing is asserted afterwards: the second just lets all the spawned kinds run together.
    w.seconds(1);
}

}  // namespace bk::test
