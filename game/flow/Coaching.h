#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;
class Shoot;
class Text;

/// On the play screen, in the player's first game: three short hints in turn, "Hold to draw",
/// "Release to shoot" and "Turn your phone to aim" ("Drag to aim" while the aim is by dragging:
/// the setting `AimByDrag`, by default where no gyroscope answers), each gone once the player has
/// done it, whatever the order. When all three are done, or when the game they showed in is
/// over, the setting "coachingDone" is stored and no game shows them again. The hints only show;
/// they take no touch and change nothing in the game.
class Coaching final : public Behaviour {
    BK_COMPONENT(Coaching)
public:
    Ref<Shoot> shoot;            ///< the bow controller; hints show only while it is enabled (a round is played) (scene)
    Ref<GameObject> aimRig;      ///< the aiming rig; turning it dismisses the aiming hint (scene)
    Ref<GameObject> panel;       ///< the hint's panel, shown while a hint is (scene)
    Ref<Text> text;              ///< the hint's text (scene)
    float turnToDismiss = 15;    ///< degrees the view must turn from where the hints first showed

    /// The stored setting that says the hints were all done.
    static constexpr const char* kDoneKey = "coachingDone";

    void inspect(Inspector& in) override;

private:
    void update() override;
    /// The hint to show now, or null when every one is done.
    const char* hint() const;

    bool drawn = false;          ///< a draw reached the charged threshold
    bool released = false;       ///< a charged draw was let go
    bool aimed = false;          ///< the view was turned
    bool charged = false;        ///< the touch now held has reached the threshold
    bool aimFromSet = false;
    bool seen = false;           ///< a hint has been shown in this game
    Vector3 aimFrom{};           ///< the view's direction when the hints first showed
};

}  // namespace bk
