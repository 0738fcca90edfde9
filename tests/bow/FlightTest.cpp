#include <gtest/gtest.h>

#include "content/ArrowTemplates.h"
#include "game/bow/Stick.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// The real arrow template in the physics world, shot from the tower over flat ground.
class FlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& g = w.create("Ground");
        g.setTag("Terrain");
        g.transform().setPosition({0, -1, 0});
        g.addComponent<BoxCollider>().size = {1000, 2, 1000};
    }
    /// Released as the bow releases it: 10 units along the view from the camera at (0, 44, -2).
    GameObject* shootAt(float pitchDown, float impulse) {
        const Quaternion aim = Quaternion::euler(pitchDown, 0, 0);
        const Vector3 forward = aim * Vector3::forward();
        GameObject* a = w.scene().instantiate(arrowTemplate(), Vector3{0, 44, -2} + forward * 10, aim);
        a->getComponent<Rigidbody>()->addForce(forward * impulse, ForceMode::Impulse);
        a->transform().setRotation(Quaternion::lookRotation(a->getComponent<Rigidbody>()->velocity()));
        return a;
    }
    test::TestWorld w{1, 1.0f / 60.0f, true};
};

struct RangeCase {
    float pitchDown, impulse, nearest, farthest;
};

TEST_F(FlightTest, TapReachesTheFieldAndAFullDrawReachesFurther) {
    // Worked out with 9.81 gravity and 40 units/s (68 / 1.7): 30° down about 60, level about 130,
    // 8° up about 155; a full draw (136) level about 250.
    const RangeCase cases[] = {{30, 68, 50, 70}, {0, 68, 115, 140}, {-8, 68, 140, 165}, {0, 136, 230, 270}};
    for (const RangeCase& c : cases) {
        GameObject* a = shootAt(c.pitchDown, c.impulse);
        Ref<GameObject> ref = a;
        ASSERT_TRUE(w.runUntil([&] { return !ref->getComponent<Rigidbody>(); }, 10)) << "never stuck";
        const Vector3 p = a->transform().position();
        EXPECT_NEAR(p.y, 0, 1.0f) << "stuck in the ground";
        EXPECT_GE(p.z, c.nearest) << c.pitchDown << " " << c.impulse;
        EXPECT_LE(p.z, c.farthest) << c.pitchDown << " " << c.impulse;
        EXPECT_LT(a->transform().forward().y, 0) << "nose first, downwards";
        // It stays where it stuck.
        w.seconds(1);
        ASSERT_TRUE(ref);
        EXPECT_NEAR(Vector3::distance(a->transform().position(), p), 0, 1e-3f);
        EXPECT_TRUE(a->getComponent<MeshRenderer>()->visible);
    }
}

}  // namespace
}  // namespace bk
