#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// The pause button and the pause panel: pausing stops game time (time scale 0), resuming
/// starts it again, and quitting gives up the game through the tower's own fall. Every handler
/// first tells the bow that this touch is not a shot.
class Pause final : public Behaviour {
    BK_COMPONENT(Pause)
public:
    Ref<GameObject> pauseMenu;   ///< the pause panel, shown while paused (scene)
    Ref<GameObject> pauseObj;    ///< the pause button, hidden while paused (scene)
    Ref<GameObject> mainCam;     ///< the main camera object, carrying Shoot (scene)
    Ref<GameObject> tower;       ///< the tower, carrying CastleHealth (scene)

    /// The pause button: shows the panel and stops time.
    void pauseActive();
    /// The panel's resume button: time runs again.
    void unpause();
    /// Touches on the panel itself: only keeps them from shooting.
    void pausePanel();
    /// The panel's quit button: the tower takes 100 damage and falls as in a lost game.
    void quit();

    void inspect(Inspector& in) override;

private:
    void pausePressed();
};

}  // namespace bk
