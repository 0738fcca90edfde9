#pragma once
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// A bot that plays as a player would, through the same inputs: it turns the gyroscope towards a
/// live enemy (the one nearest to a wall section first, leading it by its walk), taps touch 0 when
/// the bow is ready, taps the special-arrow buttons while it has them in stock, and on the
/// end-of-round screen taps the purchases it can pay for and then the next-round button; the start,
/// wheel-skip and main-menu buttons it taps whenever they show. It reads
/// the scene but changes nothing a player could not; for soak runs, benchmarks and a demo
/// (--autoplay). Its inputs take effect in the next frame, as a backend's do.
class AutoPlayer final : public Behaviour {
    BK_COMPONENT(AutoPlayer)
public:
    Ref<GameObject> mainCam;                 ///< carries Shoot and Upgrades (scene)
    Ref<GameObject> endOfRound;              ///< the end-of-round screen (scene)
    std::vector<Ref<GameObject>> purchases;  ///< its purchase buttons, most wanted first (scene)
    Ref<GameObject> nextRound;               ///< its next-round button (scene)
    std::vector<Ref<GameObject>> menuButtons;   ///< tapped whenever shown: start, skip the wheel, main menu (scene)
    Ref<GameObject> fireArrowButton, oilArrowButton;   ///< the special-arrow buttons (scene)
    Ref<GameObject> tower;                   ///< carries CastleHealth (scene)
    std::vector<Ref<GameObject>> walls;      ///< the wall sections (scene)
    InputFeed feed;                          ///< the player's inputs it plays through (set by content)

    int shots = 0;       ///< arrows released so far
    int presses = 0;     ///< screen buttons tapped so far

    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
    /// Touch 0 down at a point of the screen (0..1 from the top left); lifted in the next frame.
    void tap(Vector2 at);
    bool tapButton(const Ref<GameObject>& button);
    void shop();
    void fight();
    /// Where to aim for the enemy: heading and downward pitch in degrees; false when out of reach.
    bool aimAt(const GameObject& enemy, float& heading, float& pitch);

    bool fingerDown = false;   ///< touch 0 is down and is lifted in the next frame
    float shopTimer = 0;       ///< seconds until the next tap on the end-of-round screen
    int bought = 0;            ///< purchases made on this end-of-round screen
    Ref<GameObject> target;    ///< the enemy aimed at
    Vector3 lastSeen{};        ///< its position in the previous frame
    Vector3 walk{};            ///< its estimated velocity
    float aimHeading = 0, aimPitch = 0;   ///< where the bot wants to look, degrees
};

}  // namespace bk
