#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Shows objects exactly while another object is active: the play screen's counters while the
/// player stands on the tower (the game's camera rig is on), and not over the menu screens.
class ShowWith final : public Behaviour {
    BK_COMPONENT(ShowWith)
public:
    Ref<GameObject> follow;                  ///< the object whose activity is followed (scene)
    std::vector<Ref<GameObject>> objects;    ///< shown while it is active in the hierarchy (scene)

    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
};

}  // namespace bk
