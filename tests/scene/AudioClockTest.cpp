#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/render/Components.h"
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

// A source that went quiet is skipped by the frame until it plays again, and a spent effect
// switched off is skipped until it emits: both must start advancing again at once, or a sound
// would never end and a burst never fade.
TEST(AudioClock, QuietSourcesAndSpentEffectsAdvanceAgainOnceGivenSomething) {
    test::TestWorld w(1, 0.1f, false);
    AudioSource& src = w.create("Speaker").addComponent<AudioSource>();
    src.clip = AudioClip::silent("half", 0.5f);
    src.play();
    w.frames(6);
    ASSERT_FALSE(src.isPlaying());
    w.frames(3);   // quiet for a while
    src.play();
    w.frames(4);
    EXPECT_TRUE(src.isPlaying());
    w.frames(2);
    EXPECT_FALSE(src.isPlaying());
    src.playOneShot(AudioClip::silent("blip", 0.25f));
    w.frames(3);
    EXPECT_FALSE(src.isPlaying());

    GameObject& fx = w.create("Burst");
    auto& ps = fx.addComponent<ParticleSystem>();
    ps.emitting = false;
    ps.startLifetime = 0.35f;   // each lives 0.245 to 0.35 s
    fx.setActive(false);
    w.frames(3);                // switched off with nothing to do
    ps.emit(5);
    ASSERT_EQ(ps.particles.size(), 5u);
    w.frames(4);
    EXPECT_TRUE(ps.particles.empty());
}
