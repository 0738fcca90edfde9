#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the high-score line: "High Score: Round " and the stored high score, every frame.
class HighScore final : public Behaviour {
    BK_COMPONENT(HighScore)
private:
    void update() override;
};

}  // namespace bk
