#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Stands in for the start screen until it exists: after a short moment on the tower it puts the
/// game into its first-round state as the start of a game does (music, crosshair, round
/// controller reset and round 1 requested, end of round watched, tower, money and walls reset,
/// enemies cleared), then switches itself off. The start screen replaces it.
class StandInStart final : public Behaviour {
    BK_COMPONENT(StandInStart)
public:
    Ref<GameObject> Spawner;              ///< carries SpawnController (scene)
    Ref<GameObject> tower;                ///< carries CastleHealth (scene)
    std::vector<Ref<GameObject>> walls;   ///< the wall sections, carrying WallHealth (scene)
    Ref<GameObject> crosshair;            ///< the aiming crosshair (scene)
    Ref<GameObject> music;                ///< carries MusicPlayer (scene)
    Ref<GameObject> mainCam;              ///< carries RoundOver and Upgrades (scene)
    float delay = 1.5f;                   ///< seconds on the tower before round 1 starts

    /// Starts the game now.
    void GameStart();

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
