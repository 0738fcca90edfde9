#pragma once
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// The round controller, on an object of its own ("Spawner"), inactive until a game starts.
/// Counts the rounds and starts each one: the war trumpet, the game music, a treasure chest in
/// even rounds, and the round's total difficulty split over the four spawn points.
class SpawnController final : public Behaviour {
    BK_COMPONENT(SpawnController)
public:
    std::vector<Ref<GameObject>> spawns;       ///< the four spawn points, carrying Spawn (scene)
    Ref<GameObject> EndOfRoundUI;              ///< the end-of-round screen (scene)
    Ref<GameObject> music;                     ///< carries MusicPlayer (scene)
    ClipPtr warTrumpet;                        ///< sounded at every round start (scene)
    std::vector<Ref<GameObject>> healthBars;   ///< health bars; the first three are shown at every round start (scene)
    Ref<GameObject> crossHair;                 ///< the aiming crosshair (scene)
    Ref<GameObject> firearrowButton, oilarrowButton;   ///< select fire and oil arrows (scene)
    Ref<GameObject> pauseMenu, pauseButton;    ///< the pause control and its button (scene; may be unset)

    /// Starts the next round in the next update: crosshair shown, end-of-round screen hidden, the
    /// bow enabled. The game start and the next-round button call it; twice before that update
    /// still starts one round.
    void NewRound();
    /// The number of the round the next start plays: while round n is played it reads n + 1.
    int GetRound();
    /// A new game: the next round start plays round 1.
    void reset();
    /// A continue: the next round start plays the lost round again.
    void newLife();
    /// The difficulty the coin reward is worked from: (round − 1) div 3 + 2 × (round − 1).
    int getDifficulty();

    void inspect(Inspector& in) override;

private:
    void update() override;

    int round = 1;          ///< the round the next round start plays
    bool newRound = true;   ///< a round start is pending
};

}  // namespace bk
