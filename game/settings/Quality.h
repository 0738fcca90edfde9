#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// The quality selector of the options panel: shows the graphics level in effect when the panel
/// opens (changing nothing), and its two buttons step through the six levels, applying the
/// choice and storing it in "Quality".
class Quality final : public Behaviour {
    BK_COMPONENT(Quality)
public:
    Ref<GameObject> CurrentQualityText;   ///< the label showing the level's name; may be absent (scene)
    /// The buttons bound to QualityDown and QualityUp, greyed where they can go no further; may be absent (scene).
    Ref<GameObject> downButton, upButton;

    /// Bound to the button that raises the quality: one level up, to 5 at most.
    void QualityUp();
    /// Bound to the button that lowers the quality: one level down, to 0 at least.
    void QualityDown();

    void inspect(Inspector& in) override;

private:
    void onEnable() override;
    void lateUpdate() override;
    /// Shows the level's name on the label.
    void showLevel(int level);
    /// Shows the level's name on the label and sets the engine's level with expensive changes.
    void apply(int level);
    /// Greys the down button at the lowest level and the up button at the highest.
    void showLimits();

    int currentQuality = 5;   ///< the selected level
    bool change = false;      ///< a button changed currentQuality; applied in the late update
};

}  // namespace bk
