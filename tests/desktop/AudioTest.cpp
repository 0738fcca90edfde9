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

}  // namespace
}  // namespace bk
