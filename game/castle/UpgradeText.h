#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On a price label of the end-of-round screen, by its object's name: "Strength" reads
/// "Range: $7" (the strength upgrade is labelled as range), "FireRate" "FireRate: $5",
/// "UpgradeWall" "UpgradeWall: $20"; any other name is left alone.
class UpgradeText final : public Behaviour {
    BK_COMPONENT(UpgradeText)
public:
    Ref<GameObject> cam;   ///< the main camera object, carrying Upgrades (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
