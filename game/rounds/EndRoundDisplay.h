#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On a text of the game-over screens: "Final Round: " and the round being played, or the one in which the tower fell.
class EndRoundDisplay final : public Behaviour {
    BK_COMPONENT(EndRoundDisplay)
public:
    Ref<GameObject> spawnController;   ///< carries the round controller (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
