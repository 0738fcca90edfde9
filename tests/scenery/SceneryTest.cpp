/*
 * Checks scenery behaviours in small worlds of their own: clouds that spawn and drift, a scrolling
 * texture, a turning flag and pieces that remove themselves. Each test picks a frame length, adds
 * a component or instantiates a template, runs frames and then reads transforms, material offsets
 * or whether a Ref still holds its object. Times are reached in whole frames, so the bounds leave
 * room for a step of movement or a frame of delay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/EnemyParts.h"
#include "content/Scenery.h"
#include "game/scenery/CloudSpawn.h"
#include "game/scenery/Destroy.h"
#include "game/scenery/ParticalDestroy.h"
#include "game/scenery/Rotate.h"
#include "game/scenery/eyeDelete.h"
#include "game/scenery/waterMovement.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

TEST(CloudSpawn, SendsTheFirstCloudAtOnceFromTheFarLineAndTheNextTenToFortyFiveSecondsLater) {
    test::TestWorld w(4, 0.1f, false);
    GameObject& spawner = w.create("CloudSpawner");
    spawner.transform().setPosition({-250, 260, -1500});
    auto& spawn = spawner.addComponent<CloudSpawn>();
    spawn.cloud = cloudTemplate();
    w.frame();
    ASSERT_EQ(spawner.children().size(), 1u);
    const Vector3 p = spawner.children()[0]->transform().position();
    EXPECT_FLOAT_EQ(p.y, 260);
    EXPECT_GE(p.x, -1000);
    EXPECT_LE(p.x, 500);
    EXPECT_NEAR(p.z, -1500, 25 * 0.1f);   // it drifted for its first frame
    // The wait is drawn at random, so it is read out of the component by name and the second cloud
    // is timed against that very value.
    const float wait = test::fieldOf<float>(spawn, "timer");
    EXPECT_GE(wait, 10);
    EXPECT_LE(wait, 45);
    const float first = w.time().time();
    // The limit of 50 s leaves room beyond the longest wait of 45 s.
    ASSERT_TRUE(w.runUntil([&] { return spawner.children().size() == 2; }, 50));
    // The timer is counted down from the second frame on, and read a frame after it ran out.
    EXPECT_NEAR(w.time().time() - first, wait + 0.1f, 0.1f + 1e-3f);
}

TEST(CloudMove, CloudsAtBothEndsOfTheLineDriftStraightAndGoJustPastTheFarLine) {
    for (float x : {-1000.0f, 500.0f}) {
        test::TestWorld w(2, 0.1f, false);
        Ref<GameObject> cloud = w.instantiate(cloudTemplate(), {x, 260, 1450});
        w.frame();
        ASSERT_TRUE(cloud);
        Vector3 last = cloud->transform().position();
        // The Ref turns false once the cloud is destroyed. That ends the loop, and last keeps the
        // final place where the cloud was seen.
        while (cloud) {
            last = cloud->transform().position();
            EXPECT_LE(last.z, 1500) << "still there past the line";
            w.frame();
        }
        EXPECT_FLOAT_EQ(last.x, x);
        EXPECT_FLOAT_EQ(last.y, 260);
        // One step is 25 * 0.1 = 2.5, so the last place must lie between 1497.5 and 1500: the
        // cloud goes neither early nor a frame late.
        EXPECT_GT(last.z, 1500 - 25 * 0.1f);
    }
}

TEST(CloudMove, TurnsOnlyByZeroNinetyOrOneHundredEightyDegreesAndStretchesWithinItsRanges) {
    test::TestWorld w(9, 1.0f / 60.0f, false);
    std::set<int> turns;
    for (int i = 0; i < 60; ++i) {
        GameObject* c = w.instantiate(cloudTemplate(), {0, 260, 0});
        w.frame();
        const Vector3 e = c->transform().eulerAngles();
        EXPECT_NEAR(e.x, 0, 1e-3);
        EXPECT_NEAR(e.y, 0, 1e-3);
        // Angles worked back from a rotation can come out as 89.9999, so they are rounded before
        // they go into the set.
        turns.insert(static_cast<int>(std::lround(e.z)));
        const Vector3 s = c->transform().localScale();
        EXPECT_TRUE(s.x >= 1.25f && s.x <= 2 && s.y >= 1.25f && s.y <= 2 && s.z >= 1.5f && s.z <= 2);
    }
    EXPECT_EQ(turns, (std::set<int>{0, 90, 180}));
}

TEST(waterMovement, ScrollsTheTextureDiagonallyByThreeHundredthsASecond) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& river = w.create("River");
    auto& r = river.addComponent<MeshRenderer>();
    river.addComponent<waterMovement>();
    w.frames(60);
    EXPECT_NEAR(r.material().mainTextureOffset.x, 0.03f, 1e-4);
    EXPECT_NEAR(r.material().mainTextureOffset.y, 0.03f, 1e-4);
    // Half a second more at full speed would add 0.015, far over the tolerance, so an unchanged
    // offset shows that the scroll follows game time.
    w.time().setTimeScale(0);
    w.frames(30);
    EXPECT_NEAR(r.material().mainTextureOffset.x, 0.03f, 1e-4);
}

TEST(Rotate, TurnsAHundredDegreesASecondAboutTheVerticalKeepingItsTilt) {
    test::TestWorld w(1, 0.05f, false);
    GameObject& flag = w.create("Flag");
    flag.transform().setEulerAngles({20, 30, 0});
    flag.addComponent<Rotate>();
    // 100 degrees a second for 0.9 s gives 90. One frame without a turn would leave the flag 5
    // degrees short.
    w.seconds(0.9f);   // 18 frames
    // A turn about the flag's own tilted axis would change the 20 degrees of pitch into roll.
    // Pitch 20 and roll 0 show that the axis is the world's vertical.
    const Vector3 e = flag.transform().eulerAngles();
    EXPECT_NEAR(e.x, 20, 1e-3);
    EXPECT_NEAR(e.y, 30 + 90, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
    EXPECT_NEAR(flag.transform().up().y, std::cos(20 * 3.14159265f / 180), 1e-4);
}

template <class B>
bool goneInFirstFrame(float height) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& g = w.create("Piece");
    g.transform().setPosition({3, height, 4});
    g.addComponent<B>();
    // The object may be destroyed during the frame, so its fate is read from a Ref and not through
    // g.
    Ref<GameObject> ref(&g);
    w.frame();
    return !ref;
}

// The limits themselves count: exactly 0 removes an eyeDelete piece and exactly -70 a Destroy
// piece, while 0.01 and -69.9 stay.
TEST(SelfRemoval, ByHeight) {
    EXPECT_TRUE(goneInFirstFrame<eyeDelete>(0));
    EXPECT_TRUE(goneInFirstFrame<eyeDelete>(-5));
    EXPECT_FALSE(goneInFirstFrame<eyeDelete>(0.01f));
    EXPECT_TRUE(goneInFirstFrame<Destroy>(-70));
    EXPECT_FALSE(goneInFirstFrame<Destroy>(-69.9f));
    EXPECT_FALSE(goneInFirstFrame<Destroy>(0));
}

TEST(SelfRemoval, ParticalDestroyGoesTwoSecondsOfFrameTimeAfterItsFirstUpdate) {
    test::TestWorld w(1, 0.1f, false);
    GameObject& g = w.create("Blast");
    g.addComponent<ParticalDestroy>();
    Ref<GameObject> ref(&g);
    w.frames(5);
    w.time().setTimeScale(0);
    w.frames(50);   // paused: it waits
    w.time().setTimeScale(1);
    w.frames(14);   // 1.9 s of frame time
    EXPECT_TRUE(ref);
    // 5 + 14 + 2 are 21 running frames, which puts 20 steps of 0.1 s, the full 2 s, after the
    // first update.
    w.frames(2);
    EXPECT_FALSE(ref);
}

TEST(SelfRemoval, NoImpactOutlivesItsBurst) {
    test::TestWorld w(1, 1.0f / 30.0f);
    const Template blasts[] = {stoneDebrisTemplate(),
                               enemyparts::impact("FireBallBlast", "fire", Color{1, 0.55f, 0.15f, 1}, 3)};
    // The two kinds take turns, ten of each, and together they bring the 50 chips counted below.
    for (int i = 0; i < 20; ++i) w.instantiate(blasts[i % 2], {static_cast<float>(i), 8, 30});
    w.frame();
    int chips = 0;
    for (GameObject* g : w.scene().objects()) chips += g->name() == "Chip";
    EXPECT_EQ(chips, 50);
    w.seconds(2.1f);
    // The blasts are the only things put into this world, so whatever is still listed came from
    // one of them.
    for (GameObject* g : w.scene().objects()) ADD_FAILURE() << g->name() << " is left";
}

}  // namespace
}  // namespace bk
