#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class CastleHealth;
class GameObject;

/// On the tower, beside CastleHealth, whose health it watches (and only while that is enabled):
/// when the health is used up it runs the game over. Time slows to 0.3, the screen fades to black,
/// and after one second of game time the scene switches to the game-over view (broken tower, end
/// camera, prize-wheel screen) and CastleHealth is disabled. `Continue` undoes the switch and
/// lets the lost round be played again.
class GameOver final : public Behaviour {
    BK_COMPONENT(GameOver)
public:
    std::vector<Ref<GameObject>> wallHealthBars;   ///< wall health bars; the first four are hidden at the game over (scene)
    Ref<GameObject> FadeToBlack;   ///< full-screen UI image; its alpha is the amount of black (scene)
    Template CastleBroken;         ///< the broken tower, tagged "BrokenTower", placed by its template (scene)
    Ref<GameObject> Spawner;       ///< carries the round controller (scene)
    Ref<GameObject> EndCam;        ///< the end camera (scene)
    Ref<GameObject> SpinScreen;    ///< the prize-wheel screen (scene)
    Ref<GameObject> bows;          ///< the player's bow models (scene)
    Ref<GameObject> gameCams;      ///< the in-game camera rig (scene)
    Ref<GameObject> mainCam;       ///< the main camera object, carrying RoundOver (scene)
    Ref<GameObject> crosshair;     ///< the aiming crosshair (scene)
    Ref<GameObject> music;         ///< carries MusicPlayer (scene)
    Ref<GameObject> roundScreen;   ///< activated by Continue: the end-of-round screen (scene)
    Ref<GameObject> pauseMenu, pauseButton;   ///< the pause control and its button (scene; may be unset)

    /// The prize wheel's extra life: back from the game-over view to the end-of-round screen, the
    /// field cleared, and the lost round played again by the next round start.
    void Continue();

    void inspect(Inspector& in) override;

private:
    void update() override;
    void lateUpdate() override;
    /// The tower's health, when it is watched now (CastleHealth present and enabled); else null.
    CastleHealth* watched();
    /// One frame of the fall; switches to the game-over view once DeathTimer reaches 1.
    void gameOverStep(CastleHealth& tower);
    void finishGameOver(CastleHealth& tower);

    float DeathTimer = 0;   ///< game time spent in the game-over fade
    bool newRound = false;  ///< set by Continue: the late update clears the field once more
};

}  // namespace bk
