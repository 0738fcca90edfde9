// The OpenAL backend on OpenAL Soft's null device: sources follow play, stop, one-shots and loops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/openal/AlAudio.h"
#include "platform/core/Paths.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

std::shared_ptr<AudioClip> tone(float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = "tone";
    c->length = seconds;
    c->samples.resize(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] = static_cast<int16_t>(8000 * std::sin(static_cast<float>(i) * 0.06f));
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before open(), since OpenAL Soft reads the variable when it starts up; the 1
        // replaces a value already set.
        setenv("ALSOFT_DRIVERS", "null", 1);
        if (!audio.open()) GTEST_SKIP() << "OpenAL Soft's null device is not available";
        source = &world.create("Speaker").addComponent<AudioSource>();
    }
    // The world steps first, so that sync() sees what the sources did in this same frame.
    void frame() {
        world.frame();
        audio.sync(world.scene(), {}, {});
    }
    // Declared before audio, which takes this world's log when built and is destroyed first.
    test::TestWorld world{1, 1.0f / 60.0f, false};
    AlAudio audio{world.log()};
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlayStopAndOneShotsFollowTheSource) {
    source->clip = tone(0.5f);
    source->play();
    frame();
    EXPECT_TRUE(audio.mainSounding(*source));
    source->playOneShot(tone(0.2f), 0.5f);
    source->playOneShot(tone(0.2f), 0.5f);
    frame();
    EXPECT_EQ(audio.oneShotsSounding(*source), 2);
    // One stop() must silence the main clip and both one-shots: the count goes from 2 to 0.
    source->stop();
    frame();
    EXPECT_FALSE(audio.mainSounding(*source));
    EXPECT_EQ(audio.oneShotsSounding(*source), 0);
}

TEST_F(AudioTest, AClipEndsWithTheEngineClockUnlessItLoops) {
    source->clip = tone(0.25f);
    source->play();
    world.seconds(0.5f);
    audio.sync(world.scene(), {}, {});
    EXPECT_FALSE(audio.mainSounding(*source));

    source->loop = true;
    source->play();
    // 30 frames of 1/60 s are 0.5 s, twice the clip's length, so only looping keeps it sounding.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(audio.mainSounding(*source));
}

TEST_F(AudioTest, MusicStreamsFromItsFileAndADestroyedSourceLetsGo) {
    std::string error;
    auto music = AudioClip::load(assetPath("music/menu_theme.ogg"), true, &error);
    ASSERT_TRUE(music) << error;
    ASSERT_FALSE(music->streamPath.empty());
    source->clip = music;
    source->loop = true;
    source->play();
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(audio.mainSounding(*source));
    EXPECT_EQ(audio.voicesInUse(), 1);
    // The source is not touched after this; the count of voices shows the release instead.
    world.scene().destroy(&source->gameObject());
    frame();
    EXPECT_EQ(audio.voicesInUse(), 0);
}

// Each frame hands OpenAL only what changed: what it holds must still follow the source, the
// listener, and a source handed from one voice to the next.
TEST_F(AudioTest, OpenAlHoldsWhatTheSourceAndListenerSayEveryFrame) {
    source->clip = tone(2);
    source->loop = true;
    source->volume = 0.5f;
    source->play();
    frame();
    const ALuint al = audio.mainSourceOf(*source);
    ASSERT_NE(al, 0u);
    auto f = [al](ALenum what) {
        ALfloat v = -1;
        alGetSourcef(al, what, &v);
        return v;
    };
    auto i = [al](ALenum what) {
        ALint v = -1;
        alGetSourcei(al, what, &v);
        return v;
    };
    auto position = [al] {
        ALfloat x = 0, y = 0, z = 0;
        alGetSource3f(al, AL_POSITION, &x, &y, &z);
        return Vector3{x, y, z};
    };
    EXPECT_FLOAT_EQ(f(AL_GAIN), 0.5f);
    EXPECT_EQ(i(AL_SOURCE_RELATIVE), AL_TRUE);   // heard alike anywhere: on the listener

    source->volume = 0.25f;
    source->pitch = 1.5f;
    frame();
    EXPECT_FLOAT_EQ(f(AL_GAIN), 0.25f);
    EXPECT_FLOAT_EQ(f(AL_PITCH), 1.5f);

    source->spatial = true;
    source->transform().setPosition({1, 2, 3});
    frame();
    EXPECT_EQ(i(AL_SOURCE_RELATIVE), AL_FALSE);
    EXPECT_EQ(position(), (Vector3{1, 2, -3}));   // OpenAL's z points the other way
    EXPECT_FLOAT_EQ(f(AL_REFERENCE_DISTANCE), 12);
    source->transform().setPosition({4, 5, 6});
    frame();
    EXPECT_EQ(position(), (Vector3{4, 5, -6}));
    source->loop = false;
    frame();
    EXPECT_EQ(i(AL_LOOPING), AL_FALSE);

    // The listener, set again only when it moves or turns.
    const Quaternion turned = Quaternion::euler(0, 90, 0);
    for (Vector3 at : {Vector3{7, 8, 9}, Vector3{7, 8, 9}, Vector3{-1, 0, 2}}) {
        world.frame();
        audio.sync(world.scene(), at, turned);
        ALfloat x = 0, y = 0, z = 0, o[6] = {};
        alGetListener3f(AL_POSITION, &x, &y, &z);
        alGetListenerfv(AL_ORIENTATION, o);
        EXPECT_EQ((Vector3{x, y, z}), (Vector3{at.x, at.y, -at.z}));
        const Vector3 forward = turned * Vector3::forward();
        EXPECT_NEAR(o[0], forward.x, 1e-6f);
        EXPECT_NEAR(o[2], -forward.z, 1e-6f);
    }

    // A source let go is set back to world placement; the next voice on it, heard alike
    // anywhere as the last one was, follows the listener again.
    source->spatial = false;
    frame();
    EXPECT_EQ(i(AL_SOURCE_RELATIVE), AL_TRUE);
    world.scene().destroy(&source->gameObject());
    frame();
    EXPECT_EQ(i(AL_SOURCE_RELATIVE), AL_FALSE);
    AudioSource& next = world.create("Next").addComponent<AudioSource>();
    next.clip = tone(2);
    next.volume = 0.25f;
    next.pitch = 1.5f;
    next.play();
    frame();
    ASSERT_EQ(audio.mainSourceOf(next), al);   // the freed source, taken again
    EXPECT_EQ(i(AL_SOURCE_RELATIVE), AL_TRUE);
    EXPECT_EQ(position(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(f(AL_GAIN), 0.25f);
    EXPECT_EQ(i(AL_LOOPING), AL_FALSE);
}

}  // namespace
}  // namespace bk
