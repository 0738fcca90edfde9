#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the fire-arrow button's label: shows the number of fire arrows in stock ("3").
class FireArrowAmmo final : public Behaviour {
    BK_COMPONENT(FireArrowAmmo)
public:
    Ref<GameObject> MainCamera;   ///< the main camera object, carrying Shoot (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
