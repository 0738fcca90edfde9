/*
 * Turns the end of a lost game back into the start screen in one press. Shoot is reset, the start
 * camera is put back at its start point before being switched on, the broken tower and leftover
 * oil are destroyed, and the intact tower is switched back on. References and components are
 * checked before use, so an unset one skips just its own step.
 */
#include "game/flow/GameOverMainMenu.h"

#include "game/bow/Shoot.h"
#include "game/castle/CastleHealth.h"
#include "game/flow/StartCamMovement.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"

namespace bk {

void GameOverMainMenu::buttonPress() {
    if (mainCam)
        if (auto* s = mainCam->getComponent<Shoot>()) s->reset();
    if (StartCam) {
        if (auto* cam = StartCam->getComponent<StartCamMovement>()) cam->resetPos();
        StartCam->setActive(true);
    }
    if (startGame) startGame->setActive(true);
    if (EndCam) EndCam->setActive(false);
    if (GameObject* broken = scene().findWithTag("BrokenTower")) scene().destroy(broken);
    if (tower) {
        // CastleHealth is merely enabled here; its reset() comes later, from
        // StartGame::GameStart().
        if (auto* r = tower->getComponent<MeshRenderer>()) r->setEnabled(true);
        if (auto* ch = tower->getComponent<CastleHealth>()) ch->setEnabled(true);
    }
    if (endScreen) endScreen->setActive(false);
    for (GameObject* oil : scene().findGameObjectsWithTag("Oil")) scene().destroy(oil);
}

void GameOverMainMenu::inspect(Inspector& in) {
    in.field("StartCam", StartCam);
    in.field("startGame", startGame);
    in.field("EndCam", EndCam);
    in.field("endScreen", endScreen);
    in.field("tower", tower);
    in.field("mainCam", mainCam);
    in.op("buttonPress", &GameOverMainMenu::buttonPress, this);
}

}  // namespace bk
