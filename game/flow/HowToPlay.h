#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Switches between the start screen and the how-to-play panel.
class HowToPlay final : public Behaviour {
    BK_COMPONENT(HowToPlay)
public:
    Ref<GameObject> startScreen;   ///< the start screen (scene)
    Ref<GameObject> HowToPlayObj;   ///< the how-to-play panel (scene)

    /// The start screen's button: the panel instead of the start screen.
    void EnterHowToPlay();
    /// The panel's back button: the start screen again.
    void ExitHowToPlay();

    void inspect(Inspector& in) override;
};

}  // namespace bk
