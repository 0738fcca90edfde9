/*
 * Pauses and resumes by setting the time scale to 0 or 1 and swapping the pause button with the
 * panel. The handlers share one private helper that passes the touch on to Shoot, and quitting
 * hands the end of the game to CastleHealth.
 */
#include "game/flow/Pause.h"

#include "game/bow/Shoot.h"
#include "game/castle/CastleHealth.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

// Shoot is looked up on the main camera at call time; without it the calling handler still does
// the rest of its work.
void Pause::pausePressed() {
    if (mainCam)
        if (auto* s = mainCam->getComponent<Shoot>()) s->pausePressed();
}

void Pause::pauseActive() {
    pausePressed();
    if (pauseMenu) pauseMenu->setActive(true);
    time().setTimeScale(0);
    if (pauseObj) pauseObj->setActive(false);
}

void Pause::unpause() {
    pausePressed();
    if (pauseObj) pauseObj->setActive(true);
    time().setTimeScale(1);
    if (pauseMenu) pauseMenu->setActive(false);
}

void Pause::pausePanel() { pausePressed(); }

void Pause::quit() {
    pausePressed();
    if (tower)
        if (auto* ch = tower->getComponent<CastleHealth>()) ch->Damage(100);
    if (pauseMenu) pauseMenu->setActive(false);
}

void Pause::inspect(Inspector& in) {
    in.field("pauseMenu", pauseMenu);
    in.field("pauseObj", pauseObj);
    in.field("mainCam", mainCam);
    in.field("tower", tower);
    in.op("pauseActive", &Pause::pauseActive, this);
    in.op("unpause", &Pause::unpause, this);
    in.op("pausePanel", &Pause::pausePanel, this);
    in.op("quit", &Pause::quit, this);
}

}  // namespace bk
