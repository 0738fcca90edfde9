#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the tower: its health (full at 100) and the UI health bar that shows it as a fraction.
/// Hits shake the main camera. The game over that follows a used-up health is GameOver's, beside
/// it on the tower; it runs while this behaviour is enabled and disables it.
class CastleHealth final : public Behaviour {
    BK_COMPONENT(CastleHealth)
public:
    float health = 100;          ///< remaining tower health, not clamped (every game start sets 100)
    Ref<GameObject> healthBar;   ///< UI image, x scale = health / 100; its parent is shown and hidden (scene)

    /// Takes d off the health: shows the bar, shakes the camera, shrinks the bar and turns it red.
    void Damage(float d);
    /// Full health again; hides the bar until the next hit.
    void reset();

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
