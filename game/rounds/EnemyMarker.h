#pragma once
#include <vector>

#include "game/rounds/AttackMarkers.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the play screen: one small marker at the screen's edge towards the live enemy out of view
/// that is nearest a standing wall section or the tower, so the player knows where to turn. It
/// keeps to the enemy it shows until another comes clearly nearer, fades in and out, and shows
/// nothing while every live enemy is in view or a hit's marker already points there: however many
/// come, it stays one calm sign.
class EnemyMarker final : public Behaviour {
    BK_COMPONENT(EnemyMarker)
public:
    std::vector<Ref<GameObject>> targets;   ///< the wall sections and the tower the enemies go for (scene)
    Ref<GameObject> marker;                 ///< a UI image under this object's canvas (scene)
    /// A child of the marker moved to its side towards the enemy (scene; may be unset).
    Ref<GameObject> pointer;
    /// Other markers on the same canvas (the hits' markers): while one is shown where this one
    /// would be, this one is hidden, as that already says where to turn (scene).
    std::vector<Ref<GameObject>> giveWayTo;
    float giveWayDistance = 140;            ///< canvas units between the centres within which it gives way
    std::vector<Ref<GameObject>> keepClearOf;   ///< controls the marker never covers: the special arrows' buttons (scene)
    /// Canvas units between the marker's centre and the screen's edge (clear of the bottom line of text).
    float edgeMargin = 150;
    float pointerDistance = 58;             ///< canvas units from the marker's centre to the pointer's
    float switchMargin = 10;                ///< world units another enemy must be nearer a target to be shown instead
    float fadeTime = 0.25f;                 ///< seconds to fade in or out
    float maxAlpha = 0.9f;                  ///< the marker's alpha when fully shown

    /// The enemy shown, or null.
    GameObject* shown() const { return current.get(); }

    void inspect(Inspector& in) override;

private:
    void start() override;
    /// After every update, so the hits' markers of this frame are placed.
    void lateUpdate() override;
    /// Chooses the enemy to show on a w × h screen (`current`, null for none) and where it lies.
    MarkerPlace pick(float w, float h);
    /// World distance from a point to the nearest target still standing.
    float toNearestTarget(Vector3 p) const;

    Ref<GameObject> current;   ///< the enemy the marker points at
    float alpha = 0;           ///< the marker's fade, 0 to 1
};

}  // namespace bk
