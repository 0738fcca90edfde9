/*
 * Menu, Store and Game only record the wanted track; update then passes the three sources' current
 * volumes through mixMusic and writes the result back, one frame's step at a time. The volume
 * limit travels through the settings: setVolume stores the slider's value there and update reads
 * it again each frame, so a change takes effect without a direct call.
 */
#include "game/audio/MusicPlayer.h"

#include "game/audio/MusicRules.h"
#include "game/settings/StoredKeys.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

void MusicPlayer::Menu() { action = 0; }
void MusicPlayer::Store() { action = 1; }
void MusicPlayer::Game() { action = 2; }

void MusicPlayer::setVolume() {
    if (!volumeSlider) return;
    if (auto* s = volumeSlider->getComponent<Slider>()) settings().setFloat(key::kVolume, s->value());
}

void MusicPlayer::update() {
    maxVolume = settings().getFloat(key::kVolume);
    // The mix needs all three volumes, so with one source missing none is changed.
    if (!MainTheme || !GameMusic || !StoreMusic) return;
    const MusicVolumes v =
        mixMusic({MainTheme->volume, GameMusic->volume, StoreMusic->volume}, action, maxVolume, time().deltaTime());
    MainTheme->volume = v.main;
    GameMusic->volume = v.game;
    StoreMusic->volume = v.store;
}

void MusicPlayer::inspect(Inspector& in) {
    in.field("volumeSlider", volumeSlider);
    in.field("maxVolume", maxVolume);
    in.field("action", action);
    in.op("Menu", &MusicPlayer::Menu, this);
    in.op("Store", &MusicPlayer::Store, this);
    in.op("Game", &MusicPlayer::Game, this);
    in.op("setVolume", &MusicPlayer::setVolume, this);
}

}  // namespace bk
