#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the plain and fire arrows: turns the arrow along its path while it flies, rolling it about
/// its own axis, sticks it into the first thing it touches, and carries the shot's charge to the
/// first target that asks for it. A fire arrow entering an oil spill's trigger lights the spill.
class Stick final : public Behaviour {
    BK_COMPONENT(Stick)
public:
    /// The bow hands over the draw time (0.2 to 1 s) of a charged release; the charge becomes
    /// chargeForDraw(c) = c × 0.5 + 1.
    void Charged(float c);
    /// The charge carried to the target (1 to 1.5); reading it resets it to 1, so only the first caller gets the boost.
    float GetCharge();

    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& c) override;
    void onTriggerEnter(Collider& other) override;
    /// A destroyed arrow takes its anchor with it, so nothing is left in what it hit.
    void onDisable() override;

    Ref<GameObject> Anchor;   ///< created where the arrow hit; the stuck arrow copies its pose
    float objRotate = 0;      ///< spin rate about the arrow's forward axis, degrees per second
    float objRotation = 0;    ///< current roll about the forward axis, degrees
    float charged = 1;        ///< charge carried to the target
    int count = 0;            ///< updates run so far
};

}  // namespace bk
