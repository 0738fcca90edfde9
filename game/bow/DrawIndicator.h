#pragma once
#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;
class Shoot;

/// On the crosshair: four ticks round it show how far the bow is drawn. They appear faintly at
/// the open radius while the touch is a tap, close in on the crosshair from the tap threshold
/// (0.2 s) to the full draw (1 s), and turn to the full colour when the draw is full.
class DrawIndicator final : public Behaviour {
    BK_COMPONENT(DrawIndicator)
public:
    Ref<Shoot> shoot;                    ///< the bow controller whose draw is shown (scene)
    Ref<GameObject> ticks[4];            ///< UI images above, right of, below and left of the centre (scene)
    float openRadius = 120;              ///< canvas units from the centre to a tick at the draw's start
    float closedRadius = 60;             ///< the same at the full draw
    Color drawingColor{1, 1, 1, 0.9f};   ///< ticks while the draw grows
    Color fullColor{1, 0.78f, 0.2f, 1};  ///< ticks at the full draw

    /// The draw shown, 0 (up to the tap threshold) to 1 (full draw).
    float power() const { return shown; }

    void inspect(Inspector& in) override;

private:
    void update() override;

    float shown = 0;   ///< the power shown in the last update
};

}  // namespace bk
