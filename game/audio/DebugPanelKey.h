#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// A debug key that shows and hides a panel (the options panel with the volume slider, until the
/// menu's buttons reach it).
class DebugPanelKey final : public Behaviour {
    BK_COMPONENT(DebugPanelKey)
public:
    Ref<GameObject> panel;     ///< the panel shown and hidden (scene)
    std::string key = "o";     ///< the key that toggles it

    /// Shows the panel when hidden, hides it when shown.
    void toggle();

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
