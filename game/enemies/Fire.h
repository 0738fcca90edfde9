#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;

/// Burns a catapult set alight: starts disabled; Health enables it. The catapult loses 50 hit
/// points a second under a flame that follows it, flattens, vanishes and is removed.
class Fire final : public Behaviour {
    BK_COMPONENT(Fire)
public:
    Template fire;   ///< the flame effect, with a particle system (set in the template)

    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;

    float timer = 1;          ///< burn clock; flattening at 9, gone at 10, removed at 11
    Vector3 initialScale{};   ///< the catapult's local scale when it caught fire
    Ref<GameObject> f;        ///< the flame's instance
};

}  // namespace bk
