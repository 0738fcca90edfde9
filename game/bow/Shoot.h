#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class AudioSource;
class GameObject;

/// On the main camera: turns the player's touches into arrows. Holding touch 0 draws the bow and
/// narrows the view, lifting it releases an arrow along the view. Keeps the stock of fire and oil
/// arrows, the selection for the next shot, the nocked arrow and the equipped bow's strings.
class Shoot final : public Behaviour {
    BK_COMPONENT(Shoot)
public:
    Template arrow;                      ///< the plain arrow
    Template FArrow;                     ///< the fire arrow ("FlameArrow")
    Template OArrow;                     ///< the oil arrow
    Ref<GameObject> fireArrowButton;     ///< selects a fire arrow; shown only while fire arrows are in stock
    Ref<GameObject> oilArrowButton;      ///< selects an oil arrow; shown only while oil arrows are in stock
    Ref<GameObject> displayArrow;        ///< the arrow nocked on the held bow, visible while the bow is ready
    Ref<GameObject> DrawString, LooseString;                   ///< strings of the DarkWood bow ("bow1")
    Ref<GameObject> DrawStringCrossBow, LooseStringCrossBow;   ///< strings of the Crossbow ("bow2")
    Ref<GameObject> DrawString3, LooseString3;                 ///< strings of the Banana bow ("bow3")
    Ref<GameObject> DrawStringDefault, LooseStringDefault;     ///< strings of the default bow ("bowDefault")
    Ref<GameObject> DrawStringBranch, LooseStringBranch;       ///< strings of the Branch bow ("bowBranch")
    Ref<AudioSource> bowString;          ///< the string's twang, played on every release
    Ref<AudioSource> BowCreak;           ///< the creak of the bow being drawn
    bool shoot = false;                  ///< when set, the next update with the bow ready releases an arrow

    /// Selects a fire arrow for the next release, unless an oil arrow is selected (fire-arrow button).
    void FireArrow();
    /// Selects an oil arrow for the next release, unless a fire arrow is selected (oil-arrow button).
    void OilArrow();
    /// One more fire arrow in stock (bought between rounds).
    void AddFireArrow();
    /// One more oil arrow in stock (bought between rounds).
    void AddOilArrow();
    /// Fire arrows in stock.
    int GetFireArrow();
    /// Oil arrows in stock.
    int GetOilArrow();
    /// Empties the stock (back from the game-over screen); the selection stays as it is.
    void reset();
    /// A UI control that must not shoot calls this from its press handler; the release of this frame is suppressed.
    void pausePressed();
    /// The charge of the current draw in seconds (touchTimer: 0 to 1, falling back after a release);
    /// the crosshair and the held bow's string show it.
    float GetDrawTime() { return touchTimer; }

    void inspect(Inspector& in) override;

private:
    void update() override;
    void Release();
    void startDraw();
    void endDraw();
    void fallBack();
    /// Shows the equipped bow's drawn string (true) or its loose string (false).
    void showString(bool drawn);

    float fireTimer = 0;                 ///< seconds until the bow is ready again
    float touchTimer = 0;                ///< charge of the current draw, seconds (never above 1)
    bool touching = false;               ///< a draw is in progress
    int fireArrow = 0, oilArrow = 0;     ///< special arrows in stock
    bool FireA = false, OilA = false;    ///< special arrow selected for the next release
    bool pauseButtonPressed = false;     ///< suppresses a release in this frame
};

}  // namespace bk
