#pragma once
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// A debug stand-in for the round controller: a key press (or the scripted `give`) hands every
/// listed spawn point the same budget, so a whole fight can be watched in the real scene.
class DebugSpawnKey final : public Behaviour {
    BK_COMPONENT(DebugSpawnKey)
public:
    std::vector<Ref<GameObject>> spawns;   ///< spawn points carrying Spawn (scene)
    std::string key = "b";                 ///< the key that gives the budget
    int budget = 8;                        ///< budget each spawn point gets per press

    /// Gives every spawn point a budget of d.
    void give(int d);

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
