#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the start camera: circles the castle while the start screen shows; after the start button
/// climbs to a point high above the tower, drops straight down towards it and, near the tower's
/// top, hands over to the game's camera rig and bows and starts the game.
class StartCamMovement final : public Behaviour {
    BK_COMPONENT(StartCamMovement)
public:
    Ref<GameObject> Bows;          ///< the bows held in view during play (scene)
    Ref<GameObject> Cams;          ///< the game's camera rig (scene)
    Ref<GameObject> StartObj;      ///< carries StartGame (scene)
    Ref<GameObject> startScreen;   ///< the start screen's UI (scene)

    static constexpr Vector3 kCentre{0, 0, 0};        ///< circled and looked at
    static constexpr Vector3 kTop{0, 250, 0};         ///< end of the climb
    static constexpr Vector3 kHandOver{0, 50, 0};     ///< the game starts near it
    static constexpr Vector3 kStartPoint{-300, 210, 25};  ///< where resetPos puts the camera
    static constexpr float kSpeed = 200;              ///< units per second, climbing and descending
    static constexpr float kTurnRate = 10;            ///< degrees per second round the castle

    /// Hides the start screen and starts the flight (the start button, and the game start).
    void StartGame();
    /// Back from the game-over screen: circling again from the start point.
    void resetPos();

    void inspect(Inspector& in) override;

private:
    void start() override;
    void lateUpdate() override;
    /// One frame of the descent, never below the hand-over point's height.
    void descend(float step);

    bool start_ = false;     ///< "start": the flight is under way
    bool SwitchDir = false;  ///< the top was reached; descending
};

}  // namespace bk
