#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;
class AudioSource;
class MeshRenderer;

/// On a wall section: its upgrade level with one of four models showing, its health with a bar
/// above it, and its collapse into rubble when the health is used up. A collapsed section is an
/// inactive object; enemies read that and turn to the tower.
class WallHealth final : public Behaviour {
    BK_COMPONENT(WallHealth)
public:
    float health = 15;                        ///< remaining health, not clamped (every game start sets 25)
    Ref<GameObject> wall1, wall2, wall3, wall4;  ///< the section's models for levels 1 to 4 (scene)
    Ref<GameObject> stoneGround;              ///< ground piece shown from level 4 on (scene)
    Ref<AudioSource> sound;                   ///< collapse sound; must sit on an object that stays active (scene)
    std::vector<Template> DestroyedWalls;     ///< rubble left by models 1 to 4, in that order (scene)
    Ref<GameObject> healthBar;                ///< flat bar sprite, x scale = health; its parent is shown and hidden (scene)

    /// Takes d off the health; the bar shrinks to the new health and turns red.
    void Damage(float d);
    /// Repair: full health for the current level (25 × level), bar shown and green; the rubble of
    /// an earlier collapse is cleared away.
    void reset();
    /// New game: level 1 with its model, health 25, bar shown and green, stone ground hidden, no
    /// rubble.
    void gameReset();
    /// Raises the level by one; up to level 4 the model changes and the health becomes full.
    void UpgradeWall();

    /// The current upgrade level (1 at the start of a game).
    int level() const { return upgrade; }

    void inspect(Inspector& in) override;

private:
    void update() override;
    /// Sets the bar's x scale to the health and its depth scale to 0.
    void setBar();
    /// The bar's renderer, or null; remembered while it lives on the bar (a hundred attackers
    /// redden the bar every frame).
    MeshRenderer* barRenderer();
    void setBarColor(Color c);
    /// Removes the rubble this section's last collapse left, if it is still there.
    void clearRubble();

    int upgrade = 1;
    Ref<MeshRenderer> barRenderer_;
    /// The rubble of the last collapse: a section leaves at most one, however often it falls.
    Ref<GameObject> rubble_;
};

}  // namespace bk
