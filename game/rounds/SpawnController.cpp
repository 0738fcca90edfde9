/*
 * Starts a round in two steps: NewRound readies the screen and the bow and raises a flag, and the
 * next update does the rest once and lowers it. The flag is up from construction, so the first
 * update starts a round even without a call. The counter moves on during that start, so the other
 * methods find it one ahead of the round being played. A missing camera, music object or spawn
 * point is skipped and the start goes on.
 */
#include "game/rounds/SpawnController.h"

#include "game/audio/MusicPlayer.h"
#include "game/bow/Shoot.h"
#include "game/rounds/ChestSpawner.h"
#include "game/rounds/RoundRules.h"
#include "game/rounds/Spawn.h"
#include "game/rounds/Switches.h"
#include "platform/core/Saturating.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void SpawnController::NewRound() {
    setActive(crossHair, true);
    setActive(EndOfRoundUI, false);
    if (Camera* cam = Camera::main(scene()))
        if (auto* shoot = cam->gameObject().getComponent<Shoot>()) shoot->setEnabled(true);
    newRound = true;
}

int SpawnController::GetRound() { return round; }
void SpawnController::reset() { round = 1; }
// With round 5 lost the counter reads 6 and goes back to 5. Call it once per loss: a second call
// steps back another round.
void SpawnController::newLife() { round = subSat(round, 1); }
// While round 3 is played the counter reads 4, which gives 1 + 6 = 7.
int SpawnController::getDifficulty() { return roundDifficulty(round); }

void SpawnController::update() {
    if (!newRound) return;
    Camera* cam = Camera::main(scene());
    GameObject* camObject = cam ? &cam->gameObject() : nullptr;
    // Tested before the counter moves on, so the parity is that of the round starting now.
    if (round % 2 == 0 && camObject)
        if (auto* chests = camObject->getComponent<ChestSpawner>()) chests->SpawnChest();
    for (size_t i = 0; i < 3 && i < healthBars.size(); ++i) setActive(healthBars[i], true);
    if (camObject)
        if (auto* src = camObject->getComponent<AudioSource>()) {
            src->pitch = 1;
            if (warTrumpet) src->playOneShot(warTrumpet);
        }
    if (music)
        if (auto* mp = music->getComponent<MusicPlayer>()) mp->Game();

    newRound = false;
    // The budget below needs the number of the round starting now, so it is kept before the
    // counter moves on.
    const int r = round;
    round = addSat(r, 1);
    for (const SpawnBudget& s : splitDifficulty(roundTotal(r), random())) {
        const size_t i = static_cast<size_t>(s.spawn);
        // The share of a missing spawn point is dropped, not passed to the others.
        if (i < spawns.size() && spawns[i])
            if (auto* sp = spawns[i]->getComponent<Spawn>()) sp->dificulty(s.budget);
    }
    setInteractable(firearrowButton, true);
    setInteractable(oilarrowButton, true);
    setActive(pauseMenu, true);
    setActive(pauseButton, true);
}

void SpawnController::inspect(Inspector& in) {
    in.field("round", round);
    in.field("newRound", newRound);
    in.field("EndOfRoundUI", EndOfRoundUI);
    in.field("music", music);
    in.field("crossHair", crossHair);
    in.field("firearrowButton", firearrowButton);
    in.field("oilarrowButton", oilarrowButton);
    in.field("pauseMenu", pauseMenu);
    in.field("pauseButton", pauseButton);
    in.computed("spawns", [this] { return static_cast<int>(spawns.size()); });
    in.computed("healthBars", [this] { return static_cast<int>(healthBars.size()); });
    in.op("NewRound", &SpawnController::NewRound, this);
    in.op("GetRound", &SpawnController::GetRound, this);
    in.op("reset", &SpawnController::reset, this);
    in.op("newLife", &SpawnController::newLife, this);
    in.op("getDifficulty", &SpawnController::getDifficulty, this);
}

}  // namespace bk
