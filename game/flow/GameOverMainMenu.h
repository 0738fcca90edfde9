#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// The end screen's main-menu button: clears what is left of the lost game and brings back the
/// start screen with its circling camera.
class GameOverMainMenu final : public Behaviour {
    BK_COMPONENT(GameOverMainMenu)
public:
    Ref<GameObject> StartCam;    ///< the start camera, carrying StartCamMovement (scene)
    Ref<GameObject> startGame;   ///< carries StartGame; the start screen is its child (scene)
    Ref<GameObject> EndCam;      ///< the end camera (scene)
    Ref<GameObject> endScreen;   ///< the end screen with this button (scene)
    Ref<GameObject> tower;       ///< the intact tower: its renderer and CastleHealth (scene)
    Ref<GameObject> mainCam;     ///< the main camera object, carrying Shoot (scene)

    /// The main-menu button.
    void buttonPress();

    void inspect(Inspector& in) override;
};

}  // namespace bk
