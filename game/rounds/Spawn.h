#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;

/// On a spawn point ("SpawnU", "SpawnD", "SpawnL", "SpawnR"): spends the round's budget on enemies
/// picked at random among those still affordable, one every 0.1 to 1 s, scattered round the point,
/// made its children and sent to its wall section.
class Spawn final : public Behaviour {
    BK_COMPONENT(Spawn)
public:
    Ref<GameObject> wall;             ///< the wall section this side's enemies attack; may be unset (scene)
    std::vector<Template> enemies;    ///< one to six enemy templates, in cost order (scene)

    /// The round controller's budget for this round; replaces whatever was left.
    void dificulty(int d);

    void inspect(Inspector& in) override;

private:
    void update() override;

    float difficulty = 0;   ///< budget left this round
    float timer = 0;        ///< seconds until the next enemy may appear; runs down also between rounds
};

}  // namespace bk
