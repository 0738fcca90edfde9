#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On an oil spill: once a burning spill has touched it, it catches fire 0.5 to 2 seconds later
/// (its first child, the fire, is activated). Nothing happens where a spill meets the ground, so
/// the two are never tested against each other (the ground is a mesh of many triangles).
class oil final : public Behaviour {
    BK_COMPONENT(oil)
public:
    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void touched(Collider& other);

    float timer = 1;     ///< ignition countdown, run at a random 0.5 to 2 times the frame time
    bool fire = false;   ///< a burning spill has touched this one
};

/// A spill burns exactly when its first child, its fire, is active.
bool oilBurns(const GameObject& spill);

}  // namespace bk
