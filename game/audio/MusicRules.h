#pragma once

namespace bk {

/// The volumes of the three music tracks.
struct MusicVolumes {
    float main = 0, game = 0, store = 0;
};

/// One frame of the music mix. `action` picks the wanted track (0 menu theme, 1 store music,
/// 2 game music): it rises by dt up to maxVolume while each other track that still sounds is set
/// to what is left of maxVolume; once it is there the others go silent. Any other action only
/// clamps. Finally every track above maxVolume is brought down to it.
MusicVolumes mixMusic(MusicVolumes v, int action, float maxVolume, float dt);

}  // namespace bk
