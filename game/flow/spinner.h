#pragma once
#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;

/// The prize wheel after a lost game: one free spin per game and a second one bought by a
/// rewarded advert. Seven of its eight sectors pay coins, the eighth continues the lost round.
/// The wheel's angle is its own z rotation.
class spinner final : public Behaviour {
    BK_COMPONENT(spinner)
public:
    Ref<GameObject> button;       ///< the spin button (scene)
    Ref<GameObject> text;         ///< the spin button's label (scene)
    Ref<GameObject> AdManager;    ///< carries AdManager (scene)
    Ref<GameObject> Tower;        ///< the tower, carrying CastleHealth (scene)
    Ref<GameObject> SpinScreen;   ///< the wheel screen (scene)
    Ref<GameObject> endScreen;    ///< the end screen (scene)
    ClipPtr click;                ///< played when the wheel passes a sector boundary
    ClipPtr coinsNoise;           ///< played when coins are paid
    Template audioPlayer;         ///< one-shot sound object carrying SoundPlayer
    Ref<GameObject> coins;        ///< the coin counter; floating texts are made under it (scene)
    Template UITextEffect;        ///< the floating text

    /// The spin button: the free spin, then the advert that buys a second one.
    void spinWheel();
    /// The skip button: the end screen instead of the wheel.
    void SkipSpin();
    /// A new game: a free spin in hand, the label "Spin" at size 59. The angle stays.
    void Reset();

    void inspect(Inspector& in) override;

private:
    void update() override;
    void startSpin();
    void payPrize();
    /// A one-shot sound following the wheel.
    void playSound(const ClipPtr& clip);
    float angle() const;

    bool spin = false;        ///< a spin is running and its prize is still to be paid
    float velocity = 0;       ///< degrees per second
    int spins = 0;            ///< 0 free spin unused, 1 free spin started, 2 advert shown
    bool extraSpin = false;   ///< a spin bought with the advert waits to be started
    float StartAngle = 0;     ///< the angle before this frame's turn
};

}  // namespace bk
