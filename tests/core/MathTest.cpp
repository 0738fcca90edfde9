#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"

using namespace bk;

namespace {
void expectVec(Vector3 got, Vector3 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}
}  // namespace

TEST(Math, HalfTurnAboutZReadsBackAsRoll180) { expectVec(Quaternion(0, 0, 1, 0).eulerAngles(), {0, 0, 180}); }

// Forward (+z) turned by Euler angles, worked out by hand in a left-handed, y-up world.
TEST(Math, EulerAnglesTurnForwardAsTheConventionSays) {
    struct Case {
        Vector3 euler, forward;
    };
    const float s30 = 0.5f, c30 = 0.8660254f;
    for (const Case& c : std::vector<Case>{
             {{0, 90, 0}, {1, 0, 0}},            // a positive heading turns +z towards +x
             {{0, -90, 0}, {-1, 0, 0}},
             {{30, 0, 0}, {0, -s30, c30}},       // a positive pitch looks down
             {{30, 90, 0}, {c30, -s30, 0}},      // down 30 degrees towards +x
             {{0, 0, 90}, {0, 0, 1}},            // roll leaves forward alone
             {{90, 0, 0}, {0, -1, 0}},
         })
        expectVec(Quaternion::euler(c.euler) * Vector3::forward(), c.forward);
    // Roll comes first: a roll of 90 turns up (+y) to -x, then a heading of 90 turns -x to +z.
    expectVec(Quaternion::euler(0, 90, 90) * Vector3::up(), {0, 0, 1});
}

// The Euler rotation is the product of its three turns to the last bit, zero and negative-zero
// angles included, so a faster way of working it out never changes what a scripted run prints.
TEST(Math, EulerAnglesAreTheProductOfTheirThreeTurnsExactly) {
    const float angles[] = {0.0f, -0.0f, 90, -90, 180, 33.3f, -127.5f, 359.99f, 1e-7f};
    for (float x : angles)
        for (float y : angles)
            for (float z : angles) {
                Quaternion turns = Quaternion::angleAxis(y, Vector3::up()) * Quaternion::angleAxis(x, Vector3::right()) *
                                   Quaternion::angleAxis(z, Vector3::forward());
                Quaternion q = Quaternion::euler(x, y, z);
                for (auto [a, b] : {std::pair{q.x, turns.x}, {q.y, turns.y}, {q.z, turns.z}, {q.w, turns.w}}) {
                    EXPECT_EQ(a, b) << x << " " << y << " " << z;
                    EXPECT_EQ(std::signbit(a), std::signbit(b)) << x << " " << y << " " << z;
                }
            }
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    for (const Case& c : std::vector<Case>{
             {{-30, 0, 0}, {330, 0, 0}},
             {{10, -90, 0}, {10, 270, 0}},
             {{20, 400, -10}, {20, 40, 350}},
             {{0, 360, 0}, {0, 0, 0}},
         })
        expectVec(Quaternion::euler(c.in).eulerAngles(), c.out, 2e-3f);
}

TEST(Math, TheHeadingAloneIsTheEulerHeading) {
    for (Vector3 e : std::vector<Vector3>{{0, 0, 0}, {0, 135, 0}, {-30, 250, 10}, {90, 40, 0}, {-90, 300, 20}, {0, -0.0f, 0}})
        EXPECT_EQ(Quaternion::euler(e).heading(), Quaternion::euler(e).eulerAngles().y) << e.x << " " << e.y << " " << e.z;
    EXPECT_NEAR(Quaternion::euler(-30, 250, 10).heading(), 250, 1e-3f);
}

TEST(Math, LookRotationAndAngleAxis) {
    expectVec(Quaternion::lookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0});
    expectVec(Quaternion::lookRotation({0, -1, 1}) * Vector3::forward(), Vector3{0, -1, 1}.normalized());
    // Straight down keeps the heading at 0 and the up vector towards +z.
    expectVec(Quaternion::lookRotation({0, -1, 0}) * Vector3::up(), {0, 0, 1});
    expectVec(Quaternion::angleAxis(90, Vector3::up()) * Vector3::forward(), {1, 0, 0});
    expectVec(Quaternion::angleAxis(90, Vector3::right()) * Vector3::forward(), {0, -1, 0});
}

TEST(Math, NormalisedLerpTakesTheShortArc) {
    Quaternion a = Quaternion::euler(0, 10, 0), b = Quaternion::euler(0, 350, 0);
    // Half way between 10 and 350 degrees the short way is heading 0, not 180.
    Quaternion m = Quaternion::lerp(a, Quaternion{-b.x, -b.y, -b.z, -b.w}, 0.5f);
    expectVec(m * Vector3::forward(), {0, 0, 1});
    expectVec(Quaternion::lerp(a, b, 1.5f) * Vector3::forward(), b * Vector3::forward());  // t is clamped
}

TEST(Math, MoveTowardsNeverOvershoots) {
    expectVec(Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    expectVec(Vector3::moveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
}

TEST(Random, RangesIncludeWhatTheySay) {
    Random r(7);
    bool sawLo = false, sawHiInt = false;
    for (int i = 0; i < 20000; ++i) {
        float f = r.range(0.8f, 1.2f);
        ASSERT_GE(f, 0.8f);
        ASSERT_LE(f, 1.2f);
        int n = r.range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        sawLo |= n == 0;
        sawHiInt |= n == 2;
        ASSERT_LE(r.insideUnitSphere().sqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawLo && sawHiInt);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(-1000.0f, 1000.0f), b.range(-1000.0f, 1000.0f));
}
