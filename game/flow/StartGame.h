#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the start menu's object (the start screen is its child): the start button's handler and
/// the game start, which puts every part of the game into its first-round state.
class StartGame final : public Behaviour {
    BK_COMPONENT(StartGame)
public:
    Ref<GameObject> StartCam;                ///< carries StartCamMovement (scene)
    Ref<GameObject> Spawner;                 ///< carries SpawnController (scene)
    Ref<GameObject> tower;                   ///< carries CastleHealth (scene)
    std::vector<Ref<GameObject>> walls;      ///< the wall sections, each with a WallHealth (scene)
    Ref<GameObject> crosshair;               ///< the aiming crosshair (scene)
    Ref<GameObject> music;                   ///< carries MusicPlayer (scene)
    Ref<GameObject> spinner;                 ///< carries the prize wheel's spinner (scene)
    Ref<GameObject> pauseMenu;               ///< the pause control shown during play (scene)

    /// The start button: the start camera's flight begins.
    void ButtonPress();
    /// Called by the start camera when its flight ends: a fresh game from round 1.
    void GameStart();

    void inspect(Inspector& in) override;
};

}  // namespace bk
