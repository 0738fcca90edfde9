#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Removes its object on devices that have a gyroscope, so what it shows is seen only without one;
/// there its text says how to aim: by dragging, or, while the player has chosen to aim by motion,
/// where to choose dragging.
class GyroCheck final : public Behaviour {
    BK_COMPONENT(GyroCheck)
public:
    Ref<GameObject> noticeText;   ///< the text of the notice (scene)

    /// What the notice says while the player aims by dragging.
    static constexpr const char* kDragText = "No gyroscope here: drag the finger that draws to aim.";
    /// What it says while the player has chosen to aim by motion.
    static constexpr const char* kMotionText = "No gyroscope here: choose \"Aim: Drag\" in Options to aim.";

    void inspect(Inspector& in) override;

private:
    void start() override { check(); }
    void update() override { check(); }
    void check();
};

}  // namespace bk
