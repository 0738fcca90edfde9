/*
 * Plays spawned sounds and a button click in a simulated world and checks pitch, position and
 * lifetime. The start helper makes a sound from the template, gives it an object to follow and a
 * silent clip of a chosen length. Tests then step frames of 0.05 s until the clip must have ended,
 * allowing for the random pitch that stretches or shortens it.
 */
#include <gtest/gtest.h>

#include "content/SoundTemplates.h"
#include "game/audio/ButonPressAudio.h"
#include "game/audio/SoundPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

struct SoundPlayerTest : ::testing::Test {
    // followee may be null: the sound still goes when its clip has ended.
    GameObject* start(GameObject* followee, float seconds) {
        GameObject* g = w.instantiate(soundPlayerTemplate());
        auto* sp = g->getComponent<SoundPlayer>();
        sp->SetFollowee(followee);
        sp->SetAudioClip(AudioClip::silent("rock_hit", seconds));
        return g;
    }
    int soundObjects() {
        int n = 0;
        for (auto* g : w.scene().objects())
            if (g->name() == "SoundPlayer(Clone)") ++n;
        return n;
    }
    test::TestWorld w{3, 0.05f, false};
};

TEST_F(SoundPlayerTest, FollowsItsObjectAndGoesWhenTheClipHasEnded) {
    GameObject& stone = w.create("Stone");
    stone.transform().setPosition({5, 6, 7});
    GameObject* g = start(&stone, 1.0f);
    // The Ref turns false once the object is destroyed, so g may be read only while sound still
    // holds.
    Ref<GameObject> sound(g);
    auto* src = g->getComponent<AudioSource>();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_GE(src->pitch, 0.8f);
    EXPECT_LE(src->pitch, 1.2f);
    w.frame();
    EXPECT_FLOAT_EQ(g->transform().position().x, 5);
    stone.transform().setPosition({-1, 2, 3});
    w.frame();
    EXPECT_FLOAT_EQ(g->transform().position().z, 3);

    // The followed object goes first: the sound stays where it was and plays on.
    w.scene().destroy(&stone);
    w.frame();
    ASSERT_TRUE(sound);
    EXPECT_FLOAT_EQ(g->transform().position().x, -1);
    // At a pitch of 0.8 to 1.2 a one-second clip lasts 0.83 to 1.25 s.
    EXPECT_TRUE(w.runUntil([&] { return !sound; }, 1.5f));
    // At the top pitch of 1.2 the clip still lasts 0.83 s, so an earlier end would mean it was cut
    // short.
    EXPECT_GT(w.time().time(), 0.8f);
}

TEST_F(SoundPlayerTest, WithoutAClipItNeverGoes) {
    GameObject* g = w.instantiate(soundPlayerTemplate());
    Ref<GameObject> sound(g);
    w.seconds(3);
    EXPECT_TRUE(sound);
}

TEST_F(SoundPlayerTest, SoundsStartedTogetherGetTheirOwnPitches) {
    GameObject* a = start(nullptr, 2);
    GameObject* b = start(nullptr, 2);
    EXPECT_NE(a->getComponent<AudioSource>()->pitch, b->getComponent<AudioSource>()->pitch);
    EXPECT_EQ(soundObjects(), 2);
    // At the lowest pitch, 0.8, a two-second clip lasts 2.5 s, so both are over by now.
    w.seconds(3);
    EXPECT_EQ(soundObjects(), 0);
}

TEST(ButonPressAudio, ClicksOnceAtAPitchNearOne) {
    test::TestWorld w(5, 0.05f, false);
    GameObject& g = w.create("ButtonClick");
    auto& src = g.addComponent<AudioSource>();
    auto& b = g.addComponent<ButonPressAudio>();
    b.buttonPressWood = AudioClip::silent("click", 0.1f);
    for (int i = 0; i < 20; ++i) {
        b.WoodButtonPress();
        EXPECT_GE(src.pitch, 0.9f);
        EXPECT_LE(src.pitch, 1.1f);
        ASSERT_FALSE(src.oneShots().empty());
        EXPECT_EQ(src.oneShots().back().clip->name, "click");
        // Four frames are 0.2 s; at pitch 0.9 the 0.1 s click lasts about 0.11 s, so it is over
        // before the next press.
        w.frames(4);
        EXPECT_FALSE(src.isPlaying());
    }
}

}  // namespace
}  // namespace bk
