#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "tests/support/TestWorld.h"

using namespace bk;

namespace {

AnimClip clip(const char* name, const char* parameter, bool whenValue = true) {
    AnimClip c;
    c.name = name;
    c.parameter = parameter;
    c.whenValue = whenValue;
    return c;
}

}  // namespace

// The animator remembers where each clip's parameter and the last parameter set live; the clip it
// picks must still follow every way parameters are set and clips are changed.
TEST(Animator, PicksTheClipFromParametersHoweverTheyAreSet) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    Animator& a = w.create("Rig").addComponent<Animator>();
    a.clips = {clip("attack", "attack"), clip("run", "run"), clip("idle", "")};
    a.advance(0.1f);
    EXPECT_EQ(a.currentClip(), "idle");   // neither was ever set
    a.setBool("run", true);               // first set after the clips looked for it
    a.advance(0.1f);
    EXPECT_EQ(a.currentClip(), "run");
    a.setBool("attack", true);            // another parameter set between two of the same
    a.setBool("run", false);
    a.advance(0.1f);
    EXPECT_EQ(a.currentClip(), "attack");
    EXPECT_FALSE(a.getBool("run"));
    a.setBool("attack", false);
    a.advance(0.1f);
    EXPECT_EQ(a.currentClip(), "idle");
    a.setBool("run", true);
    a.clips[1].parameter = "walk";        // a clip that names another parameter from now on
    a.advance(0.1f);
    EXPECT_EQ(a.currentClip(), "idle");
    a.setBool("walk", true);
    a.advance(0.1f);
    EXPECT_EQ(a.currentClip(), "run");
    a.clips[0].whenValue = false;         // plays while "attack" is false
    a.advance(0.1f);
    EXPECT_EQ(a.currentClip(), "attack");
}

// A part's turn is remembered with the angles it was made from: held angles give the same turn,
// moving ones a new one each frame, exactly the rotation those angles make.
TEST(Animator, PartsTurnAsTheSampledAnglesSayWhetherHeldOrMoving) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& rig = w.create("Rig");
    GameObject& arm = w.create("Arm", &rig);
    Animator& a = rig.addComponent<Animator>();
    AnimClip c = clip("swing", "");
    c.length = 4;
    AnimTrack t;
    t.part = "Arm";
    t.keys = {{0, {10, 20, 30}, {}}, {1, {10, 20, 30}, {}}, {3, {50, -40, 0}, {}}};
    c.tracks = {t};
    a.clips = {c};
    for (float at : {0.0f, 0.5f, 0.75f, 1.5f, 2.0f, 2.0f, 3.5f}) {
        a.advance(at - a.clipTime());
        const Quaternion want = Quaternion::euler(sampleTrack(t, a.clipTime()).euler).normalized();
        EXPECT_EQ(arm.transform().localRotation(), want) << "at " << at;
    }
    // Turned by something else while the pose is held: the next frame turns it back.
    const Quaternion held = arm.transform().localRotation();
    arm.transform().setLocalRotation(Quaternion::euler(1, 2, 3));
    a.advance(0);
    EXPECT_EQ(arm.transform().localRotation(), held);
}

// Animators of a kind share their clips: changing one animator's leaves the others playing the
// clips as they were, and each clip event acts on the object of the animator that plays it.
TEST(Animator, SharedClipsAreCopiedForTheOneChangedAndEventsReachTheirOwnObject) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    std::vector<std::string> heard;
    AnimClip c = clip("walk", "");
    c.length = 1;
    c.events = {{0.5f, [&heard](GameObject& g) { heard.push_back(g.name()); }}};
    const AnimClips shared{c};
    Animator& a = w.create("A").addComponent<Animator>();
    Animator& b = w.create("B").addComponent<Animator>();
    a.clips = shared;
    b.clips = shared;
    EXPECT_EQ(&a.clips.all(), &b.clips.all());   // one copy for both
    b.clips[0].name = "march";
    EXPECT_NE(&a.clips.all(), &b.clips.all());
    EXPECT_EQ(shared[0].name, "walk");
    for (Animator* an : {&a, &b}) {
        an->advance(0);     // picks the clip
        an->advance(0.6f);  // passes the event
    }
    EXPECT_EQ(a.currentClip(), "walk");
    EXPECT_EQ(b.currentClip(), "march");
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));
}
