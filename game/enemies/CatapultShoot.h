#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;

/// On a catapult's stone and the dragon's fireball: flies straight to its point and, on
/// arrival, damages the wall section it was aimed at or the tower, leaves an impact effect and
/// sound and removes itself. It flies on after the enemy that threw it has died.
class CatapultShoot final : public Behaviour {
    BK_COMPONENT(CatapultShoot)
public:
    Template debries;       ///< impact effect (set in the template)
    Template SoundPlayer;   ///< one-shot sound object carrying a SoundPlayer (set in the template)
    ClipPtr hitSound;       ///< impact sound (set in the template)
    bool fireBall = false;  ///< the dragon's fireball, which hurts the tower more than a stone (set in the template)

    /// A shot at the tower, landing at this point. Called right after instantiating.
    void target(Vector3 point);
    /// A shot at a wall section, landing at this point. Called right after instantiating.
    void target(Vector3 point, Ref<GameObject> w);

    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;
    void arrive();

    Vector3 t{};            ///< the point flown to
    Ref<GameObject> wall;   ///< the wall section aimed at; none for a shot at the tower
    Ref<GameObject> tower;  ///< the first object tagged "Tower", found at start
};

}  // namespace bk
