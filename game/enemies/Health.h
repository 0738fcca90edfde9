#pragma once
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class Collider;
class GameObject;

/// An enemy's hit points: arrows take them by their charge, burning oil and fire wear them down,
/// a hit flashes the outline red and a charged one knocks the enemy back. At zero the enemy dies
/// once: a death sound and effects, it loses its Navigate, hops up, tumbles, sinks through the
/// ground and is removed below −100.
class Health final : public Behaviour {
    BK_COMPONENT(Health)
public:
    float health = 50;                          ///< hit points; set per kind at start, not clamped
    std::vector<Ref<Collider>> colliders;       ///< switched off after death (set in the template)
    std::vector<Ref<GameObject>> deathEffects;  ///< inactive effects activated at death
    std::vector<ClipPtr> deathSounds;           ///< one of them is played at death
    Ref<GameObject> horse;                      ///< the horse rider's horse; its animator stops at death
    Template dustSinkEffect;                    ///< dust made once when the body sinks below 0

    /// Takes d hit points; at 0 or less the enemy dies. Called by Fire while a catapult burns.
    void damage(float d);

    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& c) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    void NoHealth();
    void setOutline(bool red);
    /// The mesh collider of a catapult or dragon, otherwise the capsule collider.
    Collider* ownCollider() const;

    float injuredTimer = 0.15f;   ///< time left of the red hit outline
    bool injury = false;          ///< the red hit outline is showing
    bool noHealth = false;        ///< the death has run
    Ref<GameObject> terrain;      ///< found at death
    bool dustEffect = false;      ///< the sinking dust has been made
    int kind = 0;                 ///< EnemyKind, told by the name at start
};

}  // namespace bk
