/*
 * Checks how an arrow turns, sticks and lights oil, and how the held bow keeps its pose in front
 * of the view. The arrow tests launch a bare arrow, run a frame or two, then hand Stick a
 * collision or trigger of their own, so contact comes at a chosen moment. The bow tests turn a
 * camera rig and compare the bow's position and angles with it once the pitch lag has had time to
 * act.
 */
#include <gtest/gtest.h>

#include "content/ArrowTemplates.h"
#include "game/bow/ArrowKind.h"
#include "game/bow/BowArrowNoRotate.h"
#include "game/bow/Stick.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// The lambda runs at instantiation, after this function has returned, so it must capture flame by
// value. Body, capsule and trail are added because the sticking test checks that they are removed
// on impact. Without gravity the launch velocity keeps its direction.
Template testArrow(const char* name, bool flame) {
    return {name, [flame](GameObject& g) {
                g.setTag("Arrow");
                auto& body = g.addComponent<Rigidbody>();
                body.useGravity = false;
                auto& capsule = g.addComponent<CapsuleCollider>();
                capsule.radius = 0.04f;
                capsule.height = 1.2f;
                capsule.direction = 2;
                g.addComponent<TrailRenderer>();
                g.addComponent<MeshRenderer>();
                g.addComponent<Stick>();
                if (flame) g.scene().createObject("Flame", &g);
            }};
}

// The tolerance holds for each axis by itself, not for the distance between the points.
void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The arrow's own logic, with its contact and trigger hooks called as the physics phase calls them.
class ArrowTest : public ::testing::Test {
protected:
    // The default velocity (0, -3, 4) has length 5, so its direction is (0, -0.6, 0.8), the
    // forward vector the first test expects.
    GameObject* launch(const char* name = "Arrow", bool flame = false, Vector3 velocity = {0, -3, 4}) {
        GameObject* a = w.instantiate(testArrow(name, flame), {0, 10, 0});
        a->getComponent<Rigidbody>()->setVelocity(velocity);
        return a;
    }
    test::TestWorld w{3, 1.0f / 60.0f, false};
};

TEST_F(ArrowTest, HiddenInItsFirstUpdateAndTurnedAlongItsPath) {
    GameObject* a = launch();
    w.frame();
    EXPECT_FALSE(a->getComponent<MeshRenderer>()->visible);
    w.frame();
    EXPECT_TRUE(a->getComponent<MeshRenderer>()->visible);
    expectNear(a->transform().forward(), Vector3{0, -0.6f, 0.8f});
}

TEST_F(ArrowTest, StuckArrowRidesItsTargetAndGoesWithIt) {
    GameObject& target = w.create("Knight");
    target.transform().setPosition({0, 9, 1});
    GameObject* a = launch();
    w.frames(2);
    // The pose is taken before the hook runs, as the reference for where the arrow has to stay on
    // its target.
    const Vector3 hitAt = a->transform().position();
    const Quaternion hitRot = a->transform().rotation();

    Collision c;
    // Only the struck object is filled in; sticking has to work without contact points.
    c.gameObject = &target;
    Hooks::collisionEnter(*a->getComponent<Stick>(), c);
    EXPECT_EQ(a->getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(a->getComponent<CapsuleCollider>(), nullptr);
    EXPECT_EQ(a->getComponent<TrailRenderer>(), nullptr);
    ASSERT_EQ(target.children().size(), 1u);
    // The anchor, not the arrow, is the target's child. The arrow copies the anchor's pose in its
    // own update, so a frame must run after the target moves before the arrow can be compared.
    EXPECT_EQ(target.child(0)->name(), "ArrowAnchor");

    // The target stood unrotated at (0, 9, 1), so hitAt minus that point is the arrow's place in
    // the target's own space. transformPoint then carries it through the move and the quarter
    // turn.
    target.transform().setPosition({5, 9, 1});
    target.transform().setRotation(Quaternion::euler(0, 90, 0));
    w.frame();
    // Same place and angle relative to the target: moved by the target's move and turn.
    expectNear(a->transform().position(), target.transform().transformPoint(hitAt - Vector3{0, 9, 1}));
    EXPECT_NEAR(Quaternion::angle(a->transform().rotation(), Quaternion::euler(0, 90, 0) * hitRot), 0, 0.05f);

    Ref<GameObject> arrow = a;
    w.scene().destroy(&target);
    w.frame();   // the arrow's next update finds its anchor gone
    EXPECT_FALSE(arrow);
}

TEST_F(ArrowTest, FireArrowLightsAnOilSpillAndAPlainOneDoesNot) {
    // Makes an unlit spill. Fire has to be its first child and start inactive, because the checks
    // read child(0) and lighting the spill means activating it.
    auto spill = [&](const char* name) {
        GameObject& s = w.create(name);
        s.setTag("Oil");
        s.addComponent<BoxCollider>().isTrigger = true;
        w.create("Fire", &s).setActive(false);
        return &s;
    };
    GameObject* plainSpill = spill("SpillA");
    GameObject* fireSpill = spill("SpillB");
    GameObject* plain = launch("Arrow");
    GameObject* flame = launch("FlameArrow", true);
    w.frame();
    // Clearing here leaves only the lines written by the two hook calls below.
    w.log().clear();
    Hooks::triggerEnter(*plain->getComponent<Stick>(), *plainSpill->getComponent<BoxCollider>());
    EXPECT_EQ(w.debugLines(), (std::vector<std::string>{"0"}));
    EXPECT_FALSE(plainSpill->child(0)->activeSelf());
    Hooks::triggerEnter(*flame->getComponent<Stick>(), *fireSpill->getComponent<BoxCollider>());
    // The log keeps growing: the first "0" is the plain arrow's, and the fire arrow adds "0", "1"
    // and "2".
    EXPECT_EQ(w.debugLines(), (std::vector<std::string>{"0", "0", "1", "2"}));
    EXPECT_TRUE(fireSpill->child(0)->activeSelf());
    EXPECT_NE(flame->getComponent<Rigidbody>(), nullptr) << "it flies on through the spill";
}

// Whether an arrow is a fire arrow is one rule: it carries a flame. Its name says nothing.
TEST_F(ArrowTest, AFireArrowIsTheOneThatCarriesAFlame) {
    // The real templates get a world of their own, apart from the spill and the test arrow in w.
    test::TestWorld t(1, 1.0f / 60.0f, false);
    EXPECT_FALSE(isFireArrow(*t.instantiate(arrowTemplate())));
    EXPECT_TRUE(isFireArrow(*t.instantiate(flameArrowTemplate())));

    GameObject& spill = w.create("Spill");
    spill.setTag("Oil");
    spill.addComponent<BoxCollider>().isTrigger = true;
    w.create("Fire", &spill).setActive(false);
    GameObject* renamed = launch("Arrow (2)", true);
    w.frame();
    Hooks::triggerEnter(*renamed->getComponent<Stick>(), *spill.getComponent<BoxCollider>());
    EXPECT_TRUE(spill.child(0)->activeSelf());
}

// Rig angles in degrees. Three of the cases carry a roll (z), which must not reach the bow.
struct RigCase {
    Vector3 euler;
};

TEST(HeldBow, TwoUnitsFromThePivotAlongTheViewNeverRolling) {
    const RigCase cases[] = {{{0, 0, 0}}, {{20, 70, 35}}, {{-40, 200, -80}}, {{80, 315, 10}}};
    for (const RigCase& c : cases) {
        // A fresh world per case keeps the pitch lag of one case out of the next.
        test::TestWorld w(1, 1.0f / 60.0f, false);
        GameObject& rig = w.create("Aim");
        rig.transform().setPosition({0, 44, 0});
        GameObject& cam = w.create("Main Camera", &rig);
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        GameObject& bows = w.create("Bows");
        bows.addComponent<BowArrowNoRotate>();
        rig.transform().setEulerAngles(c.euler);
        w.seconds(3);   // the pitch lag has caught up
        const Vector3 e = bows.transform().eulerAngles();
        expectNear(bows.transform().position(), rig.transform().forward() * 2 + Vector3{0, 44, 0});
        EXPECT_NEAR(Vector3::distance(bows.transform().position(), {0, 44, 0}), 2, 1e-4f);
        // Angles may come back just under 360, so they are wrapped to around 0 first: 359.9995
        // becomes 539.9995, then 179.9995, then -0.0005.
        EXPECT_NEAR(std::fmod(e.z + 180, 360) - 180, 0, 1e-3f) << c.euler.x << " " << c.euler.y;
        EXPECT_NEAR(e.y, rig.transform().eulerAngles().y, 1e-2f);
    }
}

TEST(HeldBow, PitchFollowsWithALag) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& rig = w.create("Aim");
    GameObject& cam = w.create("Main Camera", &rig);
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    GameObject& bows = w.create("Bows");
    bows.addComponent<BowArrowNoRotate>();
    // One frame with a level rig settles the bow at pitch 0, so the lag below starts from a known
    // angle.
    w.frame();
    rig.transform().setEulerAngles({30, 0, 0});
    w.frame();
    // One step of 5 × 1/60 of the way: about 2.5 degrees of 30.
    EXPECT_NEAR(bows.transform().eulerAngles().x, 2.5f, 0.2f);
    w.seconds(2);
    // Each step leaves 11/12 of the gap, so 120 steps shrink the remaining 27.5 degrees to under
    // 0.001.
    EXPECT_NEAR(bows.transform().eulerAngles().x, 30, 0.05f);
}

}  // namespace
}  // namespace bk
