#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Switches between the options panel and the credits panel, which opens at the top of its list.
class Credits final : public Behaviour {
    BK_COMPONENT(Credits)
public:
    Ref<GameObject> optionsObj;   ///< the options panel (scene)
    Ref<GameObject> creditsObj;   ///< the credits panel (scene)
    Ref<GameObject> list;         ///< the panel's scroll area, scrolled back to the top on entry (scene)

    /// The options panel's Credits button: the credits instead of the options.
    void EnterCredits();
    /// The credits panel's back button: the options again.
    void ExitCredits();

    void inspect(Inspector& in) override;
};

}  // namespace bk
