#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// Switches between the start screen and the options panel, and holds the panel's toggles: how
/// the player aims, vibration, and reduced motion.
class Options final : public Behaviour {
    BK_COMPONENT(Options)
public:
    Ref<GameObject> startScreen;         ///< the start screen (scene)
    Ref<GameObject> optionsObj;          ///< the options panel (scene)
    Ref<GameObject> aimText;             ///< the aim toggle's label: "Aim: Motion" or "Aim: Drag" (scene)
    Ref<GameObject> vibrationText;       ///< the vibration toggle's state, "On" or "Off" (scene)
    Ref<GameObject> reduceMotionText;    ///< the reduce-motion toggle's state, "On" or "Off" (scene)

    /// The start screen's button: the panel instead of the start screen.
    void EnterOptions();
    /// The panel's back button: the start screen again.
    void ExitOptions();
    /// The aim toggle: aiming by dragging the finger that draws, or by the phone's motion (AimByDrag).
    void ToggleAim();
    /// The vibration toggle: a buzz on release and on tower hits, or none (Vibration).
    void ToggleVibration();
    /// The reduce-motion toggle: no screen shake on tower hits, or the shake (ReduceMotion).
    void ToggleReduceMotion();

    void inspect(Inspector& in) override;

private:
    void onEnable() override { showChoices(); }
    /// Writes the toggles' texts from the stored choices (or their defaults on this device).
    void showChoices();
};

}  // namespace bk
