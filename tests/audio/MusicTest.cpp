/*
 * Checks the cross-fade between three music tracks, first as a pure calculation on volumes and
 * then through the player, its audio sources and the volume slider. The wanted track rises by one
 * unit of volume per second up to the stored volume, and other audible tracks get what remains
 * below that volume. The player tests run at 0.05 s per frame, so their expected volumes follow
 * from counting frames.
 */
#include <gtest/gtest.h>

#include "game/audio/MusicPlayer.h"
#include "game/audio/MusicRules.h"
#include "game/audio/SetVolumeSliderPos.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// One frame of the mix, worked out by hand.
struct MixRow {
    // Printed when a check fails, to tell which row it was.
    const char* what;
    MusicVolumes before;
    // The wanted track: 0 is main, 1 store and 2 game, which is not the order of the volumes in
    // the rows.
    int action;
    float maxVolume, dt;
    MusicVolumes after;
};

// In the first row store rises from 0 to 0.1 and game gets 0.33 - 0.1 = 0.23. The remainder goes
// in full to every other track that is not silent: with game at 0.75, main and store both end at
// 0.25, whatever they had before. A track at 0 stays at 0, so an old track cannot come back during
// a fade.
TEST(MusicRules, OneFrameOfTheMix) {
    const MixRow rows[] = {
        {"game to store at 0.33", {0, 0.33f, 0}, 1, 0.33f, 0.1f, {0, 0.23f, 0.1f}},
        {"the fade goes on", {0, 0.23f, 0.1f}, 1, 0.33f, 0.1f, {0, 0.13f, 0.2f}},
        {"the last step stops at the volume", {0, 0.03f, 0.3f}, 1, 0.33f, 0.1f, {0, 0, 0.33f}},
        {"a silent track stays silent", {0, 0, 0.2f}, 0, 1, 0.25f, {0.25f, 0, 0.75f}},
        {"two tracks fading out together", {0.2f, 0.5f, 0.3f}, 2, 1, 0.25f, {0.25f, 0.75f, 0.25f}},
        {"there: the others go silent", {0.4f, 1, 0.1f}, 2, 1, 0.25f, {0, 1, 0}},
        {"switching back mid-fade", {0, 0.6f, 0.4f}, 2, 1, 0.1f, {0, 0.7f, 0.3f}},
        {"an unknown action only clamps", {0.9f, 0.1f, 0.5f}, 7, 0.4f, 0.1f, {0.4f, 0.1f, 0.4f}},
        {"a lower volume clamps at once", {0, 0.8f, 0}, 2, 0.2f, 0.1f, {0, 0.2f, 0}},
        {"volume 0 silences everything", {1, 1, 1}, 0, 0, 0.1f, {0, 0, 0}},
        {"paused: nothing moves", {0, 0.6f, 0.4f}, 1, 1, 0, {0, 0.6f, 0.4f}},
    };
    for (const auto& r : rows) {
        const MusicVolumes v = mixMusic(r.before, r.action, r.maxVolume, r.dt);
        EXPECT_NEAR(v.main, r.after.main, 1e-5f) << r.what;
        EXPECT_NEAR(v.game, r.after.game, 1e-5f) << r.what;
        EXPECT_NEAR(v.store, r.after.store, 1e-5f) << r.what;
    }
}

class MusicPlayerTest : public ::testing::Test {
protected:
    // Main starts at full volume and the others silent, all three already playing, so the tests
    // see volumes change and not tracks starting.
    void SetUp() override {
        GameObject& m = w.create("Music");
        auto track = [&](float v) {
            auto& s = m.addComponent<AudioSource>();
            s.clip = AudioClip::silent("track", 60);
            s.loop = true;
            s.volume = v;
            s.play();
            return &s;
        };
        player = &m.addComponent<MusicPlayer>();
        main = track(1);
        game = track(0);
        store = track(0);
        player->MainTheme = main;
        player->GameMusic = game;
        player->StoreMusic = store;
        GameObject& s = w.create("VolumeSlider");
        slider = &s.addComponent<Slider>();
        s.addComponent<SetVolumeSliderPos>();
        MusicPlayer* p = player;
        // Joins the slider to the player, so setting the slider in a test also stores the volume.
        slider->addListener([p](float) { p->setVolume(); });
        player->volumeSlider = &s;
    }
    test::TestWorld w{1, 0.05f, false};
    MusicPlayer* player = nullptr;
    AudioSource *main = nullptr, *game = nullptr, *store = nullptr;
    Slider* slider = nullptr;
};

// Main starts at 1 yet must be silent after one frame, because an unset volume caps everything at
// 0. With the cap at 0.5, five frames bring game to 0.25, ten to 0.5, and five more leave it
// there.
TEST_F(MusicPlayerTest, SilentUntilTheVolumeIsSetThenTheWantedTrackRises) {
    player->Game();
    w.frame();   // "volume" was never stored: it reads as 0
    EXPECT_EQ(main->volume, 0);
    EXPECT_EQ(game->volume, 0);
    EXPECT_EQ(store->volume, 0);
    // Silent tracks keep playing; only their volume changes.
    EXPECT_TRUE(main->isPlaying() && game->isPlaying() && store->isPlaying());

    slider->setValue(0.5f);
    EXPECT_FLOAT_EQ(w.settings.getFloat("volume"), 0.5f);
    w.frames(5);   // 0.25 s
    EXPECT_NEAR(game->volume, 0.25f, 1e-5f);
    w.frames(5);
    EXPECT_NEAR(game->volume, 0.5f, 1e-5f);
    w.frames(5);
    EXPECT_NEAR(game->volume, 0.5f, 1e-5f);
    EXPECT_EQ(main->volume, 0);
}

TEST_F(MusicPlayerTest, CrossFadeFollowsTheTimeScaleAndAVolumeDropIsImmediate) {
    w.settings.setFloat("volume", 1);
    player->Store();
    w.frames(4);   // 0.2 s
    EXPECT_NEAR(store->volume, 0.2f, 1e-5f);
    EXPECT_NEAR(main->volume, 0.8f, 1e-5f);
    // At half speed four frames count as 0.1 s, taking store from 0.2 to 0.3. At time scale 0 the
    // fade stands still, however many frames pass.
    w.time().setTimeScale(0.5f);
    w.frames(4);
    EXPECT_NEAR(store->volume, 0.3f, 1e-5f);
    w.time().setTimeScale(0);
    w.frames(10);
    EXPECT_NEAR(store->volume, 0.3f, 1e-5f);
    w.time().setTimeScale(1);

    // With the cap at 0.8, one frame takes store to 0.35 and leaves main 0.45. Both lie above the
    // 0.2 set next, so a gradual fade at 0.05 per frame would fail the checks.
    w.settings.setFloat("volume", 0.8f);
    w.frame();
    slider->setValue(0.2f);
    w.frame();
    EXPECT_LE(main->volume, 0.2f);
    EXPECT_LE(store->volume, 0.2f);
    EXPECT_EQ(game->volume, 0);
}

// The stored volume reaches the slider within one frame, with no call from the test. 0.33 lies
// inside the slider's default range of 0 to 1, so clamping does not alter it.
TEST_F(MusicPlayerTest, TheSliderShowsTheStoredVolume) {
    w.settings.setFloat("volume", 0.33f);
    w.frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.33f);
}

}  // namespace
}  // namespace bk
