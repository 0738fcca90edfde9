#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Switches between the start screen and the options panel.
class Options final : public Behaviour {
    BK_COMPONENT(Options)
public:
    Ref<GameObject> startScreen;   ///< the start screen (scene)
    Ref<GameObject> optionsObj;   ///< the options panel (scene)

    /// The start screen's button: the panel instead of the start screen.
    void EnterOptions();
    /// The panel's back button: the start screen again.
    void ExitOptions();

    void inspect(Inspector& in) override;
};

}  // namespace bk
