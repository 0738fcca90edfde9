/*
 * Strikes a knight from the real template with a stone and then with an arrow, and checks that the
 * arrow alone raises sparks and a thud, at the point of contact, while the usual damage still
 * applies.
 */
#include "content/EnemyTemplates.h"
#include "game/bow/Stick.h"
#include "game/enemies/HitSpark.h"
#include "platform/scene/Scene.h"
#include "tests/enemies/EnemyFixture.h"

namespace bk::test {
namespace {

TEST(HitSpark, AnArrowHitFlashesSparksAndThudsWhereItStruck) {
    TestWorld w;
    GameObject* knight = w.instantiate(knightTemplate(), {0, 1, -300});
    w.frame();
    GameObject& arrow = w.create("Arrow(Clone)");
    arrow.setTag("Arrow");
    arrow.addComponent<CapsuleCollider>();
    arrow.addComponent<Stick>();
    // Has a collider like the arrow but not the Arrow tag.
    GameObject& stone = w.create("Stone");
    stone.addComponent<CapsuleCollider>();
    auto hit = [&](GameObject& by, Vector3 at) {
        Collision c;
        c.gameObject = &by;
        c.collider = by.getComponent<Collider>();
        c.contacts.push_back({at, {0, 0, 1}});
        // Every behaviour on the knight gets the collision, so the spark and the health react to
        // the same hit.
        for (Behaviour* b : knight->getComponents<Behaviour>()) Hooks::collisionEnter(*b, c);
    };
    hit(stone, {0, 3, -301});   // not an arrow: nothing
    EXPECT_EQ(w.scene().find("HitSpark(Clone)"), nullptr);

    hit(arrow, {0.5f, 3, -301});
    GameObject* spark = w.scene().find("HitSpark(Clone)");
    ASSERT_NE(spark, nullptr);
    EXPECT_FLOAT_EQ(spark->transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(spark->transform().position().y, 3);
    EXPECT_GT(spark->getComponent<ParticleSystem>()->particles.size(), 0u);
    GameObject* thud = w.scene().find("SoundPlayer(Clone)");
    ASSERT_NE(thud, nullptr);
    // The sound is checked as playing only after a frame has passed.
    w.frame();
    EXPECT_TRUE(thud->getComponent<AudioSource>()->isPlaying());
    // The hit itself is the health's as before: an uncharged arrow takes 50.
    EXPECT_FLOAT_EQ(knight->getComponent<Health>()->health, 75);
    Ref<GameObject> sparkRef = spark;
    // Long enough for the spark to have removed itself.
    w.seconds(2.1f);
    EXPECT_FALSE(sparkRef);   // the flash removes itself
}

}  // namespace
}  // namespace bk::test
