#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On a sub-object of an enemy with a capsule collider of its own: after the first touch it
/// stops colliding with the ground and with dead enemies, and a horse rider's part passes into
/// the tower instead of being stopped by it.
class CollisionIgnore final : public Behaviour {
    BK_COMPONENT(CollisionIgnore)
private:
    void onCollisionEnter(const Collision& c) override;
};

}  // namespace bk
