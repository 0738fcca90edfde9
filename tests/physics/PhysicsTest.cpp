#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

using test::TestWorld;

/// Counts the physics hooks its object receives.
class Recorder final : public Behaviour {
    BK_COMPONENT(Recorder)
public:
    int contacts = 0, enters = 0, stays = 0, exits = 0;
    Collision last;
    GameObject* lastTrigger = nullptr;
    float hookDeltaTime = -1;
    std::vector<float> hookDeltaTimes;   ///< the frame time every hook read
    Vector3 hookPosition{};              ///< where the object was in the last contact or trigger-enter hook
    std::function<void(Recorder&)> onStay, onContact;

private:
    void onCollisionEnter(const Collision& c) override {
        ++contacts;
        last = c;
        hookDeltaTime = time().deltaTime();
        hookDeltaTimes.push_back(hookDeltaTime);
        hookPosition = transform().position();
        if (onContact) onContact(*this);
    }
    void onTriggerEnter(Collider& c) override {
        ++enters;
        lastTrigger = &c.gameObject();
        hookDeltaTimes.push_back(time().deltaTime());
        hookPosition = transform().position();
    }
    void onTriggerStay(Collider&) override {
        ++stays;
        hookDeltaTime = time().deltaTime();
        hookDeltaTimes.push_back(hookDeltaTime);
        if (onStay) onStay(*this);
    }
    void onTriggerExit(Collider&) override { ++exits; }
};

/// A flat square of two triangles at height y, `half` units from the centre each way.
MeshPtr groundMesh(float half, float y = 0) {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}};
    m->indices = {0, 2, 1, 0, 3, 2};
    m->computeBounds();
    return m;
}

GameObject& meshGround(TestWorld& w) {
    GameObject& g = w.create("Ground");
    g.addComponent<MeshCollider>().mesh = groundMesh(50);
    return g;
}

GameObject& body(TestWorld& w, std::string name, Vector3 pos, float mass = 1, bool gravity = true) {
    GameObject& g = w.create(std::move(name));
    g.transform().setPosition(pos);
    auto& rb = g.addComponent<Rigidbody>();
    rb.mass = mass;
    rb.useGravity = gravity;
    return g;
}

/// A capsule 2 high and 1 across standing on its object, as a foot soldier's.
CapsuleCollider& soldierCapsule(GameObject& g) {
    auto& cap = g.addComponent<CapsuleCollider>();
    cap.radius = 0.5f;
    cap.height = 2;
    return cap;
}

/// Puts a fallen soldier back 3 units up at rest, switches its capsule on and lets it land.
void landsAgain(TestWorld& w, GameObject& g, Collider& cap) {
    g.transform().setPosition({0, 3, 0});
    g.getComponent<Rigidbody>()->setVelocity({});
    cap.setEnabled(true);
    w.seconds(2);
    EXPECT_NEAR(g.transform().position().y, 1, 0.05f);
}

/// An arrow: a light body without gravity whose thin capsule lies along its forward axis.
CapsuleCollider& arrowBody(TestWorld& w, Vector3 pos, float radius, float length) {
    GameObject& g = body(w, "Arrow", pos, 0.1f, false);
    auto& cap = g.addComponent<CapsuleCollider>();
    cap.radius = radius;
    cap.height = length;
    cap.direction = 2;
    return cap;
}

/// A static wall 4 wide and high, 0.5 thick, across the +z axis at z 5, hearing its contacts.
Recorder& wallAhead(TestWorld& w) {
    GameObject& wall = w.create("Wall");
    wall.transform().setPosition({0, 0, 5});
    wall.addComponent<BoxCollider>().size = {4, 4, 0.5f};
    return wall.addComponent<Recorder>();
}

// One fixed step per frame keeps counts easy to work out.
constexpr float kStep = 1.0f / 50.0f;

TEST(Physics, FreeFallFollowsTheFormula) {
    TestWorld w(1, kStep);
    GameObject& g = body(w, "Stone", {0, 100, 0});
    w.frames(50);   // one second of game time
    // After 50 steps of 1/50 s the speed is g·t exactly; the height is 100 − g·t²/2, less the
    // step's own error g·t·dt/2 (about 0.1).
    EXPECT_NEAR(g.getComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(g.transform().position().y, 100 - 0.5f * 9.81f, 0.11f);
    EXPECT_LT(g.transform().position().y, 100 - 0.5f * 9.81f);
}

TEST(Physics, StepsFollowScaledTimeAndCapPerFrame) {
    TestWorld w(1, 1.0f / 60.0f);
    GameObject& g = body(w, "Stone", {0, 0, 0}, 1, false);
    auto* rb = g.getComponent<Rigidbody>();
    rb->setVelocity({0, 0, 10});
    w.frames(60);   // one second: 50 steps of 0.2 units
    EXPECT_NEAR(g.transform().position().z, 10, 1e-3f);

    Vector3 frozen = g.transform().position();
    w.time().setTimeScale(0);
    w.frames(30);
    EXPECT_EQ(g.transform().position(), frozen);
    EXPECT_EQ(rb->velocity(), (Vector3{0, 0, 10}));

    // A 0.1 s frame (the longest) at time scale 2 asks for 10 steps; at most 8 run.
    w.time().setTimeScale(2);
    w.dt = 0.1f;
    w.frame();
    EXPECT_NEAR(g.transform().position().z, frozen.z + 8 * 0.2f, 1e-3f);
}

TEST(Physics, CapsuleRestsOnMeshGroundWithOneContact) {
    TestWorld w(1, kStep);
    meshGround(w);
    GameObject& g = body(w, "Knight", {0, 3, 0});
    soldierCapsule(g);
    auto& rec = g.addComponent<Recorder>();
    w.seconds(3);
    // Height 2 including the caps: the centre rests one unit above the ground.
    EXPECT_NEAR(g.transform().position().y, 1, 0.05f);
    EXPECT_NEAR(g.getComponent<Rigidbody>()->velocity().y, 0, 0.05f);
    EXPECT_EQ(rec.contacts, 1);
    EXPECT_EQ(rec.last.gameObject, w.scene().find("Ground"));
    EXPECT_EQ(rec.last.rigidbody, nullptr);
    ASSERT_FALSE(rec.last.contacts.empty());
    EXPECT_NEAR(rec.last.contacts[0].point.y, 0, 0.05f);
    EXPECT_FLOAT_EQ(rec.hookDeltaTime, kStep);
}

TEST(Physics, ImpulseDependsOnMassVelocityChangeDoesNot) {
    TestWorld w(1, kStep);
    auto& light = *body(w, "Light", {0, 0, 0}, 1, false).getComponent<Rigidbody>();
    auto& heavy = *body(w, "Heavy", {5, 0, 0}, 4, false).getComponent<Rigidbody>();
    light.addForce({0, 0, 8}, ForceMode::Impulse);
    heavy.addForce({0, 0, 8}, ForceMode::Impulse);
    // Read back at once, before any step.
    EXPECT_FLOAT_EQ(light.velocity().z, 8);
    EXPECT_FLOAT_EQ(heavy.velocity().z, 2);
    w.frames(50);
    EXPECT_NEAR(light.transform().position().z, 8, 1e-3f);
    EXPECT_NEAR(heavy.transform().position().z, 2, 1e-3f);

    light.addForce({0, 3, 0}, ForceMode::VelocityChange);
    heavy.addForce({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(light.velocity().y, 3);
    EXPECT_FLOAT_EQ(heavy.velocity().y, 3);
    w.frames(50);
    EXPECT_NEAR(light.transform().position().y, 3, 1e-3f);
    EXPECT_NEAR(heavy.transform().position().y, 3, 1e-3f);
}

TEST(Physics, TorqueTurnsABody) {
    TestWorld w(1, kStep);
    GameObject& g = body(w, "Crate", {0, 0, 0}, 1, false);
    g.addComponent<BoxCollider>();
    auto& rb = *g.getComponent<Rigidbody>();
    rb.angularDrag = 0;
    rb.addTorque({0, 1, 0}, ForceMode::VelocityChange);   // one radian per second about y
    w.frames(25);
    EXPECT_NEAR(rb.angularVelocity().y, 1, 1e-3f);
    EXPECT_NEAR(Quaternion::angle(g.transform().rotation(), Quaternion::identity()), 0.5f * 180 / 3.14159265f, 0.5f);
}

// A body moved by script (dynamic or kinematic) walks through a static trigger box: enter once,
// stay every step of the overlap, exit once, on both sides.
class TriggerWalk : public ::testing::TestWithParam<bool> {};

TEST_P(TriggerWalk, EnterStayExit) {
    TestWorld w(1, kStep);
    GameObject& spill = w.create("Spill");
    auto& box = spill.addComponent<BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    auto& spillRec = spill.addComponent<Recorder>();

    GameObject& knight = body(w, "Knight", {-3, 0, 0}, 1, false);
    knight.getComponent<Rigidbody>()->isKinematic = GetParam();
    knight.addComponent<CapsuleCollider>();
    auto& rec = knight.addComponent<Recorder>();
    w.frame();
    EXPECT_EQ(rec.enters, 0);
    knight.transform().setPosition({0, 0, 0});
    w.frames(3);
    knight.transform().setPosition({3, 0, 0});
    w.frames(2);
    for (Recorder* r : {&rec, &spillRec}) {
        EXPECT_EQ(r->enters, 1);
        EXPECT_EQ(r->stays, 3);
        EXPECT_EQ(r->exits, 1);
        EXPECT_EQ(r->contacts, 0);
    }
    EXPECT_EQ(rec.lastTrigger, &spill);
    EXPECT_EQ(spillRec.lastTrigger, &knight);
    EXPECT_FLOAT_EQ(rec.hookDeltaTime, kStep);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerWalk, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Kinematic" : "Dynamic"); });

// A hook runs after the step has written its poses back: what it reads of the bodies is where the
// step left them (an arrow anchored in its hook sits where it struck, not one step short of it).
struct HookCase {
    const char* name;
    bool trigger;   ///< the wall is a trigger volume
    bool hit(const Recorder& r) const { return trigger ? r.enters > 0 : r.contacts > 0; }
};

void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

class HookPoses : public ::testing::TestWithParam<HookCase> {};

TEST_P(HookPoses, AreThoseTheStepWroteBack) {
    TestWorld w(1, kStep);
    Recorder& wall = wallAhead(w);
    wall.gameObject().getComponent<BoxCollider>()->isTrigger = GetParam().trigger;
    // 25.5 units a second: 0.51 a step, so the step before the touch is far from it.
    GameObject& arrow = arrowBody(w, {0, 0, 0}, 0.05f, 0.8f).gameObject();
    auto& rec = arrow.addComponent<Recorder>();
    arrow.getComponent<Rigidbody>()->setVelocity({0, 0, 25.5f});
    int frames = 0;
    while (!GetParam().hit(rec) && frames++ < 50) w.frame();
    ASSERT_TRUE(GetParam().hit(rec));
    const Vector3 after = arrow.transform().position();
    EXPECT_GT(after.z, 4);
    EXPECT_FLOAT_EQ(rec.hookPosition.z, after.z) << "the hook saw the pose of the step before";
    EXPECT_FLOAT_EQ(wall.hookPosition.z, 5);
}

INSTANTIATE_TEST_SUITE_P(Physics, HookPoses,
                         ::testing::Values(HookCase{"Contact", false}, HookCase{"Trigger", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Inside a contact or trigger hook the frame time reads the fixed step, whatever the frame takes
// (a trigger-stay hook that takes "amount × frame time" takes it per second of the steps).
TEST(Physics, HooksReadTheFixedStepWhateverTheFrameTime) {
    for (float frame : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 144.0f, 0.05f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
        TestWorld w(1, frame);
        GameObject& spill = w.create("Spill");
        auto& box = spill.addComponent<BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        auto& spillRec = spill.addComponent<Recorder>();
        GameObject& knight = body(w, "Knight", {0, 0, 0}, 1, false);
        knight.addComponent<CapsuleCollider>();
        Recorder& wall = wallAhead(w);
        GameObject& arrow = arrowBody(w, {0, 0, 3}, 0.05f, 0.8f).gameObject();
        auto& arrowRec = arrow.addComponent<Recorder>();
        arrow.getComponent<Rigidbody>()->setVelocity({0, 0, 20});
        w.seconds(1);
        ASSERT_GT(spillRec.stays, 10);
        ASSERT_EQ(arrowRec.contacts, 1);
        for (const Recorder* r : {&spillRec, &wall, &arrowRec})
            for (float dt : r->hookDeltaTimes) EXPECT_FLOAT_EQ(dt, kStep);
        EXPECT_FLOAT_EQ(w.time().deltaTime(), frame) << "outside the hooks it is the frame's time";
    }
}

TEST(Physics, TriggerOverlapsAnotherTrigger) {
    TestWorld w(1, kStep);
    Recorder* recs[2];
    for (int i = 0; i < 2; ++i) {
        GameObject& g = w.create("Spill" + std::to_string(i));
        g.transform().setPosition({1.5f * static_cast<float>(i), 0, 0});
        auto& box = g.addComponent<BoxCollider>();
        box.size = {2, 0.2f, 2};
        box.isTrigger = true;
        recs[i] = &g.addComponent<Recorder>();
    }
    w.frames(5);
    for (Recorder* r : recs) {
        EXPECT_EQ(r->enters, 1);
        EXPECT_EQ(r->stays, 5);
    }
}

TEST(Physics, IgnoringATouchingPairLetsTheBodyFallThrough) {
    TestWorld w(1, kStep);
    GameObject& ground = w.create("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    auto& floor = ground.addComponent<BoxCollider>();
    floor.size = {20, 1, 20};
    GameObject& g = body(w, "Knight", {0, 1.2f, 0});
    auto& cap = g.addComponent<CapsuleCollider>();
    auto& rec = g.addComponent<Recorder>();
    w.seconds(1);
    ASSERT_NEAR(g.transform().position().y, 1, 0.05f);
    ASSERT_EQ(rec.contacts, 1);

    w.engine.services().physics->ignoreCollision(cap, floor);
    w.frames(25);   // half a second of free fall from rest: about 1.2 units down
    EXPECT_LT(g.transform().position().y, 0);
    EXPECT_EQ(rec.contacts, 1);

    // No longer ignored: the body, now sunk into the floor, touches it again.
    w.engine.services().physics->ignoreCollision(cap, floor, false);
    w.frames(5);
    EXPECT_EQ(rec.contacts, 2);
}

// Arrows at 150 units per second against targets 0.2 thick: they stop at the near side and report
// one contact with the target.
struct ArrowCase {
    const char* name;
    std::function<GameObject&(TestWorld&)> target;
    Vector3 start, velocity;
    float limit;   ///< the arrow's centre never passes this coordinate along its flight
};

class ArrowHits : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowHits, NeverPassesThrough) {
    const ArrowCase& c = GetParam();
    TestWorld w(1, 1.0f / 60.0f);
    GameObject& target = c.target(w);
    GameObject& arrow = arrowBody(w, c.start, 0.03f, 0.8f).gameObject();
    arrow.transform().setRotation(Quaternion::lookRotation(c.velocity));
    auto& rec = arrow.addComponent<Recorder>();
    arrow.getComponent<Rigidbody>()->setVelocity(c.velocity);
    Vector3 dir = c.velocity.normalized();
    float furthest = -1e9f;
    for (int i = 0; i < 30; ++i) {
        w.frame();
        furthest = std::max(furthest, Vector3::dot(arrow.transform().position(), dir));
    }
    EXPECT_LT(furthest, c.limit);
    EXPECT_EQ(rec.contacts, 1);
    EXPECT_EQ(rec.last.gameObject, &target);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ArrowHits,
    ::testing::Values(
        ArrowCase{"Wall",
                  [](TestWorld& w) -> GameObject& {
                      GameObject& g = w.create("Wall");
                      g.transform().setPosition({0, 0, 10});
                      g.addComponent<BoxCollider>().size = {4, 4, 0.2f};
                      return g;
                  },
                  {0, 0, 0}, {0, 0, 150}, 10},
        ArrowCase{"EnemyCapsule",
                  [](TestWorld& w) -> GameObject& {
                      GameObject& g = body(w, "Enemy", {0, 0, 10}, 1, false);
                      g.getComponent<Rigidbody>()->isKinematic = true;
                      auto& cap = g.addComponent<CapsuleCollider>();
                      cap.radius = 0.1f;
                      cap.height = 2;
                      return g;
                  },
                  {0, 0, 0}, {0, 0, 150}, 10},
        ArrowCase{"MeshGround", [](TestWorld& w) -> GameObject& { return meshGround(w); }, {0, 20, 0}, {0, -150, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A hook that switches its own collider off, or destroys it, stops the reports at once, also in the
// remaining steps of the same frame.
struct StopCase {
    const char* name;
    std::function<void(Collider&)> stop;
};

class StopReporting : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopReporting, FromTheHookOn) {
    TestWorld w(1, 0.1f);   // five steps per frame
    GameObject& spill = w.create("Spill");
    auto& box = spill.addComponent<BoxCollider>();
    box.size = {4, 4, 4};
    box.isTrigger = true;
    auto& spillRec = spill.addComponent<Recorder>();
    GameObject& knight = body(w, "Knight", {0, 0, 0}, 1, false);
    knight.addComponent<CapsuleCollider>();
    auto& rec = knight.addComponent<Recorder>();
    const StopCase& c = GetParam();
    spillRec.onStay = [&](Recorder&) { c.stop(box); };
    w.frames(3);
    EXPECT_EQ(spillRec.stays, 1);
    EXPECT_EQ(rec.stays, 1);
    EXPECT_EQ(rec.exits, 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, StopReporting,
                         ::testing::Values(StopCase{"Disabled", [](Collider& c) { c.setEnabled(false); }},
                                           StopCase{"Removed", [](Collider& c) { c.scene().destroy(&c); }},
                                           StopCase{"ObjectInactive", [](Collider& c) { c.gameObject().setActive(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The arrow's own hook switches its collider off and removes its body: the target still hears of
// the hit, and the arrow stays where it struck.
TEST(Physics, ContactReachesBothSidesWhenOneSideStopsIt) {
    TestWorld w(1, kStep);
    Recorder& wallRec = wallAhead(w);
    CapsuleCollider& cap = arrowBody(w, {0, 0, 0}, 0.05f, 0.6f);
    GameObject& arrow = cap.gameObject();
    auto& rec = arrow.addComponent<Recorder>();
    rec.onContact = [&](Recorder& r) {
        cap.setEnabled(false);
        r.scene().destroy(&cap);
        r.scene().destroy(r.gameObject().getComponent<Rigidbody>());
    };
    arrow.getComponent<Rigidbody>()->setVelocity({0, 0, 40});
    w.seconds(0.5f);
    EXPECT_EQ(rec.contacts, 1);
    EXPECT_EQ(wallRec.contacts, 1);
    EXPECT_EQ(wallRec.last.gameObject, &arrow);
    Vector3 stuck = arrow.transform().position();
    EXPECT_LT(stuck.z, 5);
    w.seconds(0.5f);
    EXPECT_EQ(arrow.transform().position(), stuck);
}

// A collider on a child belongs to the body above it; both objects' behaviours hear its contacts.
TEST(Physics, ChildColliderReportsToItsObjectAndItsBody) {
    TestWorld w(1, kStep);
    meshGround(w);
    GameObject& horse = body(w, "Horse", {0, 2, 0});
    auto& horseRec = horse.addComponent<Recorder>();
    GameObject& leg = w.create("Leg", &horse);
    leg.transform().setLocalPosition({0, -0.5f, 0});
    auto& legCollider = leg.addComponent<BoxCollider>();
    auto& legRec = leg.addComponent<Recorder>();
    EXPECT_EQ(legCollider.attachedRigidbody(), horse.getComponent<Rigidbody>());
    w.seconds(2);
    EXPECT_EQ(horseRec.contacts, 1);
    EXPECT_EQ(legRec.contacts, 1);
    // The leg's box (1 high, half a unit below the body) rests on the ground.
    EXPECT_NEAR(horse.transform().position().y, 1, 0.06f);
}

// Which body a child's collider moves with is remembered between steps; a body given to or taken
// from an object above it must be seen, also when no body anywhere else comes or goes.
TEST(Physics, ChildColliderFollowsABodyGivenOrTakenAboveIt) {
    TestWorld w(1, kStep);
    meshGround(w);
    GameObject& horse = w.create("Horse");
    horse.transform().setPosition({0, 2, 0});
    GameObject& leg = w.create("Leg", &horse);
    leg.transform().setLocalPosition({0, -0.5f, 0});
    leg.addComponent<BoxCollider>();
    w.seconds(0.5f);   // a static box: the lookup remembered says no body
    auto& rb = horse.addComponent<Rigidbody>();
    w.seconds(2);
    // The leg's box is the new body's: it lands on it.
    EXPECT_NEAR(horse.transform().position().y, 1, 0.06f);
    w.scene().destroy(&rb);
    w.frame();
    horse.transform().setPosition({0, 4, 0});
    w.seconds(0.5f);
    // Static again: it stays where it was put.
    EXPECT_EQ(horse.transform().position().y, 4);
    EXPECT_EQ(leg.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

// Bad input is named in the log and takes no part; nothing crashes.
struct BadCase {
    const char* name;
    std::function<void(GameObject&)> build;
};

class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsLoggedWithTheObjectsName) {
    TestWorld w(1, kStep);
    GameObject& g = body(w, "Broken", {0, 5, 0});
    GetParam().build(g);
    w.frames(10);
    int named = 0;
    for (const std::string& line : w.log().lines(LogLevel::Warning))
        if (line.find("\"Broken\"") != std::string::npos) ++named;
    EXPECT_EQ(named, 1);   // once, not every step
    EXPECT_LT(g.transform().position().y, 5);   // the body still falls
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BadInput,
    ::testing::Values(BadCase{"CapsuleWithoutRadius", [](GameObject& g) { g.addComponent<CapsuleCollider>().radius = 0; }},
                      BadCase{"FlatBox", [](GameObject& g) { g.addComponent<BoxCollider>().size = {1, 0, 1}; }},
                      BadCase{"MeshWithoutTriangles",
                              [](GameObject& g) { g.addComponent<MeshCollider>().mesh = std::make_shared<Mesh>(); }},
                      BadCase{"NoMesh", [](GameObject& g) { g.addComponent<MeshCollider>(); }},
                      BadCase{"NegativeMass", [](GameObject& g) { g.getComponent<Rigidbody>()->mass = -1; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Kinematic bodies are moved by script. Nothing can push them, so they collide with dynamic bodies
// (an arrow hits an enemy) and report triggers (an enemy walks into oil), but do not collide or
// report contacts with static colliders or with each other.
TEST(Physics, KinematicBodiesTouchDynamicBodiesAndTriggersOnly) {
    TestWorld w(1, kStep);
    Recorder& wallRec = wallAhead(w);
    GameObject& spill = w.create("Spill");
    spill.transform().setPosition({0, 0, 10});
    auto& box = spill.addComponent<BoxCollider>();
    box.size = {3, 3, 3};
    box.isTrigger = true;
    auto& spillRec = spill.addComponent<Recorder>();
    GameObject& other = body(w, "OtherEnemy", {0, 0, 15}, 1, false);
    other.getComponent<Rigidbody>()->isKinematic = true;
    other.addComponent<CapsuleCollider>();
    auto& otherRec = other.addComponent<Recorder>();

    GameObject& enemy = body(w, "Enemy", {0, 0, 0}, 1, false);
    enemy.getComponent<Rigidbody>()->isKinematic = true;
    enemy.addComponent<CapsuleCollider>();
    auto& rec = enemy.addComponent<Recorder>();
    // Walks through the wall, the spill and the other enemy, one unit a step.
    for (int i = 1; i <= 20; ++i) {
        enemy.transform().setPosition({0, 0, static_cast<float>(i)});
        w.frame();
    }
    EXPECT_EQ(enemy.transform().position(), (Vector3{0, 0, 20}));
    EXPECT_EQ(rec.contacts, 0);
    EXPECT_EQ(wallRec.contacts, 0);
    EXPECT_EQ(otherRec.contacts, 0);
    EXPECT_EQ(rec.enters, 1);
    EXPECT_EQ(rec.exits, 1);
    EXPECT_EQ(spillRec.enters, 1);
    EXPECT_EQ(spillRec.lastTrigger, &enemy);

    // An arrow flying into the standing enemy hits it, and both hear of it.
    GameObject& arrow = arrowBody(w, {0, 0, 17}, 0.03f, 0.8f).gameObject();
    auto& arrowRec = arrow.addComponent<Recorder>();
    arrow.getComponent<Rigidbody>()->setVelocity({0, 0, 100});
    w.frames(10);
    EXPECT_EQ(arrowRec.contacts, 1);
    EXPECT_EQ(arrowRec.last.gameObject, &enemy);
    EXPECT_EQ(rec.contacts, 1);
    EXPECT_EQ(rec.last.gameObject, &arrow);
    EXPECT_LT(arrow.transform().position().z, 20);
}

// A kinematic body's collider sits at its center, away from the body's origin: arrows hit it where
// it is and stop there, also off its axis and when the body has more colliders.
class KinematicOffset : public ::testing::TestWithParam<bool> {};

TEST_P(KinematicOffset, IsHitWhereItIsAndStopsTheArrow) {
    TestWorld w(1, 1.0f / 60.0f);
    GameObject& enemy = body(w, "Enemy", {0, 0, 10}, 1, false);
    enemy.getComponent<Rigidbody>()->isKinematic = true;
    CapsuleCollider& cap = soldierCapsule(enemy);
    cap.center = {0, 3, 0};   // from 2 to 4 above the origin
    if (GetParam()) {
        GameObject& leg = w.create("Leg", &enemy);
        leg.transform().setLocalPosition({3, 0, 0});
        leg.addComponent<BoxCollider>();
    }
    auto shoot = [&](float y) {
        GameObject& arrow = body(w, "Arrow", {0, y, 0}, 0.1f, false);
        auto& c = arrow.addComponent<CapsuleCollider>();
        c.radius = 0.03f;
        c.height = 0.8f;
        c.direction = 2;
        arrow.getComponent<Rigidbody>()->setVelocity({0, 0, 150});
        return &arrow.addComponent<Recorder>();
    };
    Recorder* low = shoot(0);
    Recorder* middle = shoot(3);
    Recorder* side = shoot(3.4f);   // off the axis, on the straight part
    w.frames(20);
    EXPECT_EQ(low->contacts, 0);
    EXPECT_GT(low->transform().position().z, 20);
    for (Recorder* r : {middle, side}) {
        EXPECT_EQ(r->contacts, 1);
        EXPECT_EQ(r->last.gameObject, &enemy);
        EXPECT_LT(r->transform().position().z, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, KinematicOffset, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "TwoColliders" : "OneCollider"); });

// A body made dynamic where it overlaps a static collider (an enemy dying inside the tower) first
// reports the touch; a hook that ignores it then lets the body fall through without a push.
TEST(Physics, BodyTurnedDynamicReportsOverlapsBeforeTheyPush) {
    TestWorld w(1, kStep);
    GameObject& tower = w.create("Tower");
    tower.addComponent<BoxCollider>().size = {4, 4, 4};
    GameObject& g = body(w, "Rider", {1, 0, 0}, 1, false);
    auto& rb = *g.getComponent<Rigidbody>();
    rb.isKinematic = true;
    auto& cap = g.addComponent<CapsuleCollider>();
    auto& rec = g.addComponent<Recorder>();
    rec.onContact = [&](Recorder& r) { r.physics().ignoreCollision(cap, *tower.getComponent<BoxCollider>()); };
    w.frames(3);
    EXPECT_EQ(rec.contacts, 0);

    rb.isKinematic = false;
    rb.useGravity = true;
    w.frame();
    EXPECT_EQ(rec.contacts, 1);
    EXPECT_EQ(rec.last.gameObject, &tower);
    w.frames(10);
    EXPECT_EQ(rec.contacts, 1);
    Vector3 p = g.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);   // never pushed out sideways
    EXPECT_NEAR(p.z, 0, 1e-4f);
    EXPECT_LT(p.y, -0.2f);        // falling: about g·t²/2 in 0.22 s
}

// A collider whose size or scale changes every frame (an enemy growing in) keeps its contacts:
// one begin, and the body rests on the grown shape.
class Growing : public ::testing::TestWithParam<bool> {};

TEST_P(Growing, KeepsItsContactAndRestsOnTheNewSize) {
    TestWorld w(1, kStep);
    meshGround(w);
    GameObject& g = body(w, "Knight", {0, 0.6f, 0});
    auto& cap = g.addComponent<CapsuleCollider>();
    cap.radius = 0.5f;
    cap.height = 1;
    if (GetParam()) {
        // A second collider on a child makes the body's shape a compound.
        GameObject& sword = w.create("Sword", &g);
        sword.transform().setLocalPosition({1, 0, 0});
        sword.addComponent<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    }
    auto& rec = g.addComponent<Recorder>();
    w.seconds(1);
    ASSERT_NEAR(g.transform().position().y, 0.5f, 0.05f);
    for (int i = 1; i <= 50; ++i) {
        float s = 1 + static_cast<float>(i) / 50;   // to twice the size over a second
        g.transform().setLocalScale({s, s, s});
        w.frame();
    }
    w.seconds(1);
    EXPECT_NEAR(g.transform().position().y, 1, 0.06f);
    EXPECT_EQ(rec.contacts, 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, Growing, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Compound" : "OneCollider"); });

// Colliders added, switched off and on again after the world has stepped take part at once.
TEST(Physics, CollidersAddedOrSwitchedOnLaterTakePart) {
    TestWorld w(1, kStep);
    meshGround(w);
    w.frames(5);
    GameObject& g = body(w, "Knight", {0, 3, 0});
    CapsuleCollider& cap = soldierCapsule(g);
    auto& rec = g.addComponent<Recorder>();
    w.seconds(2);
    EXPECT_NEAR(g.transform().position().y, 1, 0.05f);
    EXPECT_EQ(rec.contacts, 1);

    cap.setEnabled(false);
    w.frames(25);   // half a second of free fall through the ground
    EXPECT_LT(g.transform().position().y, 0.0f);
    landsAgain(w, g, cap);
    EXPECT_EQ(rec.contacts, 2);

    g.setActive(false);
    w.frames(5);
    g.setActive(true);
    w.seconds(1);
    EXPECT_NEAR(g.transform().position().y, 1, 0.05f);
}

// Switching a collider off inside a build scope tells nobody at once; it still stops taking part,
// and takes part again once switched back on.
TEST(Physics, ColliderSwitchedOffInsideABuildScope) {
    TestWorld w(1, kStep);
    meshGround(w);
    GameObject& g = body(w, "Knight", {0, 3, 0});
    auto& cap = g.addComponent<CapsuleCollider>();
    w.seconds(2);
    ASSERT_NEAR(g.transform().position().y, 1, 0.05f);
    {
        BuildScope scope(w.scene());
        cap.setEnabled(false);
    }
    w.frames(25);
    EXPECT_LT(g.transform().position().y, 0.0f);
    landsAgain(w, g, cap);
}

// Same script, same result, to the bit.
TEST(Physics, Deterministic) {
    auto run = [] {
        TestWorld w(1, 1.0f / 60.0f);
        meshGround(w);
        std::vector<GameObject*> bodies;
        for (int i = 0; i < 6; ++i) {
            GameObject& g = body(w, "B" + std::to_string(i), {0.3f * static_cast<float>(i), 1.0f + 1.1f * static_cast<float>(i), 0});
            g.addComponent<CapsuleCollider>().radius = 0.4f;
            g.getComponent<Rigidbody>()->addTorque({0.1f * static_cast<float>(i), 0, 0.2f}, ForceMode::VelocityChange);
            bodies.push_back(&g);
        }
        w.seconds(2);
        std::vector<float> out;
        for (GameObject* g : bodies) out.insert(out.end(), {g->transform().position().x, g->transform().position().y});
        return out;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace bk
