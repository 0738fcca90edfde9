#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "tests/support/TestWorld.h"

using namespace bk;

// Without a sound device the engine still keeps every source's clock, so "is playing" ends
// when the clip would have ended: behaviours that wait for a sound behave the same headless.
TEST(AudioClock, AClipPlaysForItsLengthOverPitchInRealTime) {
    test::TestWorld w(1, 0.1f, false);
    AudioSource& src = w.create("Speaker").addComponent<AudioSource>();
    src.clip = AudioClip::silent("one-second", 1.0f);
    src.pitch = 2;             // twice as fast: half a second
    w.time().setTimeScale(0);  // paused games keep their sounds going
    src.play();
    w.frames(4);
    EXPECT_TRUE(src.isPlaying());
    w.frames(2);
    EXPECT_FALSE(src.isPlaying());

    src.loop = true;
    src.play();
    w.frames(20);
    EXPECT_TRUE(src.isPlaying());
    src.stop();
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioClock, OneShotsCountAsPlayingAndAnInactiveSourceFallsSilent) {
    test::TestWorld w(1, 0.1f, false);
    GameObject& g = w.create("Speaker");
    AudioSource& src = g.addComponent<AudioSource>();
    src.playOneShot(AudioClip::silent("blip", 0.25f));
    EXPECT_TRUE(src.isPlaying());
    w.frames(3);
    EXPECT_FALSE(src.isPlaying());

    src.clip = AudioClip::silent("long", 10);
    src.play();
    g.setActive(false);
    EXPECT_FALSE(src.isPlaying());
    src.play();  // a source that is not active plays nothing
    EXPECT_FALSE(src.isPlaying());
}
