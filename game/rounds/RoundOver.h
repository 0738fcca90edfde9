#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the main camera: ends a round once no live enemy has been seen for 1.5 seconds in all,
/// counted over the round. Ending it clears the field (enemies, arrows, burning spills), pays
/// coins and money, records the high score, switches to the store music, disables the bow and
/// shows the end-of-round screen. Enabled by the game start, disabled by the game over.
class RoundOver final : public Behaviour {
    BK_COMPONENT(RoundOver)
public:
    Ref<GameObject> EndOfRoundUI;      ///< the end-of-round screen (scene)
    Ref<GameObject> EndOfRoundText;    ///< its "End Of Round n" text (scene)
    Ref<GameObject> SpawnController;   ///< carries the round controller (scene)
    Ref<GameObject> Music;             ///< carries MusicPlayer (scene)
    Ref<GameObject> Crosshair;         ///< the aiming crosshair (scene)
    Ref<GameObject> firearrowButton, oilarrowButton;   ///< select fire and oil arrows (scene)
    Ref<GameObject> pauseMenu, pauseButton;            ///< the pause control and its button (scene; may be unset)

    void inspect(Inspector& in) override;

private:
    void update() override;
    void endRound();

    float resetTimer = 1.5f;   ///< seconds without a live enemy left before the round ends
};

}  // namespace bk
