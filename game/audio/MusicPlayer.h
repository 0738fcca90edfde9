#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;
class AudioSource;

/// On the music object: three looping tracks that always play, cross-faded by volume to the one
/// the game asks for, never louder than the stored music volume.
class MusicPlayer final : public Behaviour {
    BK_COMPONENT(MusicPlayer)
public:
    Ref<AudioSource> MainTheme;     ///< the menu theme (scene)
    Ref<AudioSource> GameMusic;     ///< the music during rounds (scene)
    Ref<AudioSource> StoreMusic;    ///< the music of the store and between rounds (scene)
    Ref<GameObject> volumeSlider;   ///< carries the volume slider, 0 to 1 (scene)

    /// Fades to the menu theme (game over, leaving the store).
    void Menu();
    /// Fades to the store music (end of a round, a continue, entering the store).
    void Store();
    /// Fades to the game music (game start, every round start).
    void Game();
    /// The slider's change handler: stores its value as the music volume ("volume").
    void setVolume();

    void inspect(Inspector& in) override;

private:
    void update() override;

    float maxVolume = 1;   ///< the music volume, read from the stored "volume" every frame
    int action = 0;        ///< wanted track: 0 menu theme, 1 store music, 2 game music
};

}  // namespace bk
