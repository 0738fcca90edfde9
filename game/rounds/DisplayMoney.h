#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the money counter: "Gold: " and the money of the game, every frame.
class DisplayMoney final : public Behaviour {
    BK_COMPONENT(DisplayMoney)
public:
    Ref<GameObject> cam;   ///< the main camera object, carrying Upgrades (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
