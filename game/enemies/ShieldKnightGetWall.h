#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the root of a shield knight instance: the spawn point hands it the wall section, and it
/// passes the section on to the knight's Navigate.
class ShieldKnightGetWall final : public Behaviour {
    BK_COMPONENT(ShieldKnightGetWall)
public:
    Ref<GameObject> knight;   ///< the "ShieldKnight" object carrying Navigate (set in the template)

    /// Keeps the wall section and hands it to the knight's Navigate.
    void GetWall(Ref<GameObject> w);

    void inspect(Inspector& in) override;

private:
    Ref<GameObject> wall;
};

}  // namespace bk
