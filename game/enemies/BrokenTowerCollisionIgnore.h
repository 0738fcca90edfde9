#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On a piece with a mesh collider that must pass through the intact tower (the broken tower's
/// pieces): after the first touch the pair never collides again.
class BrokenTowerCollisionIgnore final : public Behaviour {
    BK_COMPONENT(BrokenTowerCollisionIgnore)
private:
    void onCollisionEnter(const Collision& c) override;
};

}  // namespace bk
