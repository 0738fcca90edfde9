#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the coin counter: "Coins: " and the stored coins, every frame.
class CoinsDisplay final : public Behaviour {
    BK_COMPONENT(CoinsDisplay)
private:
    void update() override;
};

}  // namespace bk
