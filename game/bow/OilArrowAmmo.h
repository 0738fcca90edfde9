#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the oil-arrow button's label: shows the number of oil arrows in stock ("3").
class OilArrowAmmo final : public Behaviour {
    BK_COMPONENT(OilArrowAmmo)
public:
    Ref<GameObject> MainCamera;   ///< the main camera object, carrying Shoot (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
