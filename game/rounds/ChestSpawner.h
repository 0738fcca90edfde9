#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;

/// On the main camera: once the round controller has armed it, raises a treasure chest at one of
/// its places 4 to 8 seconds later, as soon as at most 6 enemies are on the field.
class ChestSpawner final : public Behaviour {
    BK_COMPONENT(ChestSpawner)
public:
    Template Chest;                          ///< the chest, carrying Chest (scene)
    Template ChestDirtParticles;             ///< the dirt thrown up with it (scene)
    std::vector<Ref<GameObject>> SpawnPos;   ///< where a chest can come up (scene)

    /// Arms a chest for 4 to 8 seconds from now (even rounds); re-arms a pending one.
    void SpawnChest();

    void inspect(Inspector& in) override;

private:
    void update() override;

    bool spawn = false;   ///< a chest is pending
    float timer = 0;      ///< seconds until the pending chest may come up
};

}  // namespace bk
