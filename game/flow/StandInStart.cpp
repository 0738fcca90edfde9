/*
 * Counts a delay down in game time and then runs the game start, which ends the countdown by
 * switching off its own object. The start sets up music, crosshair and rounds first, then tower,
 * upgrades and walls, and clears enemies last.
 */
#include "game/flow/StandInStart.h"

#include "game/audio/MusicPlayer.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/Upgrades.h"
#include "game/castle/WallHealth.h"
#include "game/rounds/Battlefield.h"
#include "game/rounds/RoundOver.h"
#include "game/rounds/SpawnController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void StandInStart::update() {
    // The delay is not refilled, so an object switched on again later starts the game at its next
    // update.
    delay -= time().deltaTime();
    if (delay <= 0) GameStart();
}

void StandInStart::GameStart() {
    if (music)
        if (auto* mp = music->getComponent<MusicPlayer>()) mp->Game();
    if (crosshair) crosshair->setActive(true);
    if (Spawner) {
        Spawner->setActive(true);
        if (auto* sc = Spawner->getComponent<SpawnController>()) {
            // The controller is reset before the round is requested, so the request is made on
            // fresh state.
            sc->reset();
            sc->NewRound();
        }
    }
    if (mainCam)
        if (auto* r = mainCam->getComponent<RoundOver>()) r->setEnabled(true);
    if (tower)
        if (auto* ch = tower->getComponent<CastleHealth>()) ch->reset();
    // This does not leave the function: upgrades, walls and enemies are still handled below.
    gameObject().setActive(false);
    if (mainCam)
        if (auto* u = mainCam->getComponent<Upgrades>()) u->reset();
    for (auto& w : walls) {
        if (!w) continue;
        w->setActive(true);
        if (auto* wh = w->getComponent<WallHealth>()) {
            wh->reset();
            wh->gameReset();
        }
    }
    destroyEnemies(scene());
}

void StandInStart::inspect(Inspector& in) {
    in.field("Spawner", Spawner);
    in.field("tower", tower);
    in.field("crosshair", crosshair);
    in.field("music", music);
    in.field("mainCam", mainCam);
    in.field("delay", delay);
    in.op("GameStart", &StandInStart::GameStart, this);
}

}  // namespace bk
