/*
 * Starts a game in two stages. The button only sends the start camera off; when the flight ends,
 * the camera calls GameStart, which resets the wheel, rounds, tower, upgrades and walls, switches
 * the play objects on and removes leftover enemies. A reference that is unset, or an object
 * without the expected component, is skipped and the remaining steps still run.
 */
#include "game/flow/StartGame.h"

#include "game/audio/MusicPlayer.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/Upgrades.h"
#include "game/castle/WallHealth.h"
#include "game/flow/StartCamMovement.h"
#include "game/flow/spinner.h"
#include "game/rounds/RoundOver.h"
#include "game/rounds/SpawnController.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"

namespace bk {

void StartGame::ButtonPress() {
    if (StartCam)
        if (auto* cam = StartCam->getComponent<StartCamMovement>()) cam->StartGame();
}

void StartGame::GameStart() {
    if (pauseMenu) pauseMenu->setActive(true);
    if (spinner)
        if (auto* wheel = spinner->getComponent<bk::spinner>()) wheel->Reset();
    if (music)
        if (auto* m = music->getComponent<MusicPlayer>()) m->Game();
    if (crosshair) crosshair->setActive(true);
    // Coming from the flight, this only repeats what the button did: the start flag is already set
    // and the start screen hidden.
    ButtonPress();
    if (Spawner) {
        Spawner->setActive(true);
        if (auto* rounds = Spawner->getComponent<SpawnController>()) {
            // Reset goes first; the other way round it would run over the round just requested.
            rounds->reset();
            rounds->NewRound();
        }
    }
    Camera* cam = Camera::main(scene());
    GameObject* mainCam = cam ? &cam->gameObject() : nullptr;
    if (mainCam)
        if (auto* over = mainCam->getComponent<RoundOver>()) over->setEnabled(true);
    if (tower)
        if (auto* ch = tower->getComponent<CastleHealth>()) ch->reset();
    // Takes the start screen, a child of this object, out of view; the method itself runs on, so
    // the walls and enemies below are still handled.
    gameObject().setActive(false);
    if (mainCam)
        if (auto* up = mainCam->getComponent<Upgrades>()) up->reset();
    for (const Ref<GameObject>& w : walls) {
        if (!w) continue;
        w->setActive(true);
        if (auto* wh = w->getComponent<WallHealth>()) {
            wh->reset();
            wh->gameReset();
        }
    }
    for (GameObject* enemy : scene().findGameObjectsWithTag("Enemy")) scene().destroy(enemy);
}

void StartGame::inspect(Inspector& in) {
    in.field("StartCam", StartCam);
    in.field("Spawner", Spawner);
    in.field("tower", tower);
    in.field("crosshair", crosshair);
    in.field("music", music);
    in.field("spinner", spinner);
    in.field("pauseMenu", pauseMenu);
    in.computed("walls", [this] { return static_cast<int>(walls.size()); });
    in.op("ButtonPress", &StartGame::ButtonPress, this);
    in.op("GameStart", &StartGame::GameStart, this);
}

}  // namespace bk
