#include <gtest/gtest.h>

#include "content/ArrowTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/OilTemplates.h"
#include "game/bow/OilScale.h"
#include "game/bow/oil.h"
#include "game/bow/oilPosition.h"
#include "game/enemies/Health.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

using test::fieldOf;

/// Counts the triggers that reach its object.
class TriggerCount final : public Behaviour {
    BK_COMPONENT(TriggerCount)
public:
    int enters = 0, stays = 0;

private:
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerStay(Collider&) override { ++stays; }
};

// Destroyed objects can still be listed in the scene, so they are skipped. Instantiated objects
// carry the suffix "(Clone)", which has to be part of name.
int count(test::TestWorld& w, const std::string& name) {
    int n = 0;
    for (GameObject* g : w.scene().objects())
        if (g->name() == name && !g->isDestroyed()) ++n;
    return n;
}

TEST(Oil, AnOilArrowSpillsOnceBelowGroundAndGoesTwoSecondsLater) {
    test::TestWorld w;
    GameObject* a = w.instantiate(oilArrowTemplate(), {0, 3, 0});
    Ref<GameObject> arrow = a;
    // From a height of 3 at 10 units a second the arrow is below ground after 0.3 s at the latest,
    // well inside the limit of 2 s.
    a->getComponent<Rigidbody>()->setVelocity({0, -10, 0});
    ASSERT_TRUE(w.runUntil([&] { return count(w, "Oil(Clone)") > 0; }, 2));
    const float spilledAt = w.time().time();
    w.seconds(1.5f);
    EXPECT_EQ(count(w, "Oil(Clone)"), 1);   // still below ground, no second spill
    ASSERT_TRUE(w.runUntil([&] { return !arrow; }, 1));
    // The two seconds run from the spill, not from the launch.
    EXPECT_NEAR(w.time().time() - spilledAt, 2, 0.05f);
    GameObject* spill = w.scene().findWithTag("Oil");
    ASSERT_TRUE(spill);
    EXPECT_FLOAT_EQ(spill->transform().position().y, 0);   // dropped to the ground in its first update
    EXPECT_FALSE(spill->getComponent<oilPosition>()->enabled());
    w.seconds(3);
    EXPECT_EQ(count(w, "OilSplash(Clone)"), 0);   // the splash removes itself
}

// The ground is a mesh of many triangles and nothing happens where a spill lies on it: the two are
// never tested against each other, while whatever walks into the spill still meets it.
TEST(Oil, ASpillNeverMeetsTheGroundButMeetsWhatWalksIn) {
    test::TestWorld w;
    GameObject& ground = w.create("Terrain");
    ground.setTag("Terrain");
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->computeBounds();
    ground.addComponent<MeshCollider>().mesh = mesh;
    auto& onGround = ground.addComponent<TriggerCount>();
    GameObject& walker = w.create("Walker");
    walker.transform().setPosition({30, 1, 0});
    auto& rb = walker.addComponent<Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = false;
    walker.addComponent<CapsuleCollider>();
    auto& onWalker = walker.addComponent<TriggerCount>();
    w.instantiate(oilSpillTemplate(), {0, 0, 0});
    w.seconds(1);   // grown to its full 16 units across, lying on the ground
    EXPECT_EQ(onWalker.enters, 0);
    walker.transform().setPosition({2, 1, 0});
    w.seconds(0.5f);
    EXPECT_EQ(onWalker.enters, 1);
    EXPECT_GT(onWalker.stays, 0);
    EXPECT_EQ(onGround.enters + onGround.stays, 0);
}

TEST(Oil, ASpillSpinsWhileItGrowsToExactlyThreeHundred) {
    test::TestWorld w;
    // It starts at -4 so that the lift to ground level in its first update shows.
    GameObject* s = w.instantiate(oilSpillTemplate(), {10, -4, 10});
    w.frame();
    EXPECT_FLOAT_EQ(s->transform().position().y, 0);
    // The spin rate may have either sign, so a spill can turn either way.
    const float rate = fieldOf<float>(*s->getComponent<OilScale>(), "rotate");
    EXPECT_GE(rate, -540);
    EXPECT_LE(rate, 540);
    w.seconds(0.3f);
    EXPECT_LT(s->transform().localScale().x, 300);
    w.seconds(0.2f);
    // Compared without a tolerance: growth has to end on 300 itself, not a part step beyond it.
    EXPECT_EQ(s->transform().localScale(), (Vector3{300, 300, 300}));
    EXPECT_FALSE(s->getComponent<OilScale>()->enabled());
    const Quaternion still = s->transform().rotation();
    w.seconds(0.5f);
    EXPECT_EQ(s->transform().rotation(), still);
}

TEST(Oil, FireSpreadsAlongTouchingSpillsHalfASecondToTwoSecondsApart) {
    test::TestWorld w;
    GameObject* spills[3];
    // Neighbours 12 units apart touch. The third spill is to catch fire from the second, not
    // straight from the first, which the check on lit[2] - lit[1] relies on.
    for (int i = 0; i < 3; ++i) spills[i] = w.instantiate(oilSpillTemplate(), {static_cast<float>(i) * 12, 0, 0});
    // Growth is over within half a second, so the spills have their full size before one is lit.
    w.seconds(1);
    for (GameObject* s : spills) ASSERT_FALSE(oilBurns(*s));   // unburnt spills never light each other
    spills[0]->child(0)->setActive(true);
    // -1 stands for not yet lit, so the loop records just the first frame in which a spill burns.
    float lit[3] = {0, -1, -1};
    // Two hops of at most 2 s each fit into 6 s.
    for (float t = 0; t < 6; t += w.dt) {
        w.frame();
        for (int i = 1; i < 3; ++i)
            if (lit[i] < 0 && oilBurns(*spills[i])) lit[i] = t;
    }
    ASSERT_GE(lit[1], 0);
    ASSERT_GE(lit[2], 0);
    // The slack of 0.05 s allows for times that are read once a frame.
    EXPECT_GE(lit[1], 0.5f - 0.05f);
    EXPECT_LE(lit[1], 2 + 0.05f);
    EXPECT_GE(lit[2] - lit[1], 0.5f - 0.05f);
    EXPECT_LE(lit[2] - lit[1], 2 + 0.05f);
}

TEST(Oil, DestroyRemovesABurningSpillAndKeepsAnUnburntOne) {
    test::TestWorld w;
    GameObject* burning = w.instantiate(oilSpillTemplate(), {0, 0, 0});
    // At 100 units away it is out of the fire's reach and stays unburnt.
    GameObject* unburnt = w.instantiate(oilSpillTemplate(), {100, 0, 0});
    Ref<GameObject> b = burning, u = unburnt;
    burning->child(0)->setActive(true);
    w.frame();
    burning->getComponent<oilPosition>()->Destroy();
    unburnt->getComponent<oilPosition>()->Destroy();
    w.frame();
    EXPECT_FALSE(b);
    EXPECT_TRUE(u);
}

TEST(Oil, ASpillWithoutItsFireSaysSoOnceAndStays) {
    test::TestWorld w;
    GameObject& bare = w.create("Puddle");
    bare.setTag("Oil");
    auto& p = bare.addComponent<oilPosition>();
    w.frame();
    p.Destroy();
    p.Destroy();   // the next round's end asks again
    w.frame();
    EXPECT_FALSE(bare.isDestroyed());
    int warnings = 0;
    // The comparison adds 1 for each warning that names the puddle, so other warnings do not
    // count.
    for (const std::string& l : w.log().lines(LogLevel::Warning)) warnings += l.find("Puddle") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// A knight's flames, the "Point light" and the "Particle System" on it, fade once it has died.
TEST(Oil, FlamesOnADeadKnightFadeOutAndGo) {
    test::TestWorld w;
    w.buildCastle();
    GameObject* k = w.instantiate(knightTemplate(), {0, 1, 120});
    w.frame();
    Ref<GameObject> light = k->find("Point light"), fire = k->find("Particle System");
    ASSERT_TRUE(light && fire);
    light->setActive(true);   // alive and burning: the light keeps its strength
    w.seconds(1);
    ASSERT_TRUE(light);
    EXPECT_FLOAT_EQ(light->getComponent<Light>()->intensity, 3);
    k->getComponent<Health>()->damage(1000);
    w.frame();
    w.frame();
    // The fade may have begun by now, so the next check measures the drop from this value and not
    // from 3.
    const float start = light->getComponent<Light>()->intensity;
    w.seconds(0.5f);
    EXPECT_NEAR(light->getComponent<Light>()->intensity, start - 1.5f, 0.06f);   // 3 a second
    // From 3 at 3 a second the light passes 1 after about 0.67 s; this wait brings the total to
    // 0.8 s.
    w.seconds(0.3f);
    EXPECT_FALSE(light);   // at 1 it goes
    ASSERT_TRUE(fire);
    const Vector3 full = fire->transform().localScale();
    // About 1.8 s have now passed since the death, just short of the 2 s; the next wait goes past
    // them.
    w.seconds(1.0f);
    EXPECT_EQ(fire->transform().localScale(), full);   // shrinking starts 2 s after the death
    w.seconds(0.5f);
    const float y = fire->transform().localScale().y;
    EXPECT_LT(y, full.y);
    w.seconds(0.4f);
    EXPECT_NEAR(fire->transform().localScale().y, y - 0.5f * 0.4f, 0.01f);   // 0.5 a second
    w.seconds(2);
    EXPECT_FALSE(fire);   // below 0.2 it goes
}

}  // namespace
}  // namespace bk
