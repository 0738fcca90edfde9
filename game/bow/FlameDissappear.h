#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the "Point light" and the "Particle System" of a flame that sits directly on an enemy:
/// once the enemy has died (its collider switched off), the light dims by 3 a second down to 1 and
/// goes, and 2 seconds after the death the particles shrink by 0.5 a second and go.
class FlameDissappear final : public Behaviour {
    BK_COMPONENT(FlameDissappear)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;

    float timer = 0;   ///< seconds the enemy has been dead
};

}  // namespace bk
