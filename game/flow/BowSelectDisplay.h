#pragma once
#include "game/flow/BowModels.h"

namespace bk {

/// Shows the equipped bow's model, read from the stored ownership every frame (the store's bow
/// display, and the bows held in play).
class BowSelectDisplay final : public BowModels {
    BK_COMPONENT(BowSelectDisplay)
private:
    void update() override;
    /// Activates `shown` and deactivates the other four models.
    void showOnly(const Ref<GameObject>& shown);
};

}  // namespace bk
