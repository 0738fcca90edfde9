/*
 * Watches for the field to be free of live enemies and then closes the round in one pass. update()
 * only counts down and decides; endRound() does all the clearing, paying, saving and switching of
 * screens. The open end-of-round screen is what keeps update() from ending the same round again.
 */
#include "game/rounds/RoundOver.h"

#include <string>

#include "game/audio/MusicPlayer.h"
#include "game/bow/Shoot.h"
#include "game/bow/oilPosition.h"
#include "game/castle/Upgrades.h"
#include "game/enemies/Navigate.h"
#include "game/rounds/Battlefield.h"
#include "game/rounds/RoundRules.h"
#include "game/rounds/SpawnController.h"
#include "game/rounds/Switches.h"
#include "game/settings/StoredKeys.h"
#include "platform/core/Saturating.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

void RoundOver::update() {
    // A live enemy (one that still has its Navigate) holds the round. The scene's list of live
    // Navigate behaviours holds exactly those, without a walk over every object each frame.
    for (Navigate* n : scene().live<Navigate>())
        if (n->gameObject().compareTag("Enemy")) return;
    if (EndOfRoundUI && EndOfRoundUI->activeSelf()) return;
    // Reached only in frames without a live enemy; a new enemy pauses the countdown but does not
    // restart it.
    resetTimer -= time().deltaTime();
    if (resetTimer > 0) return;
    endRound();
}

void RoundOver::endRound() {
    // The bk:: prefix is needed because the member SpawnController hides the class of the same
    // name.
    bk::SpawnController* controller = SpawnController ? SpawnController->getComponent<bk::SpawnController>() : nullptr;
    const int R = controller ? controller->GetRound() : 1;

    setInteractable(firearrowButton, false);
    setInteractable(oilarrowButton, false);
    // Spills carry their own tag, which clearBattlefield() does not look for, so they are removed
    // here.
    for (GameObject* spill : scene().findGameObjectsWithTag("Oil"))
        if (auto* p = spill->getComponent<oilPosition>()) p->Destroy();
    setActive(Crosshair, false);
    setActive(pauseMenu, false);
    setActive(pauseButton, false);
    clearBattlefield(scene());

    Settings& s = settings();
    if (controller) s.setInt(key::kCoins, addSat(s.getInt(key::kCoins), roundCoins(controller->getDifficulty())));
    if (Music)
        if (auto* mp = Music->getComponent<MusicPlayer>()) mp->Store();
    setActive(EndOfRoundUI, true);
    if (auto* shoot = gameObject().getComponent<Shoot>()) shoot->setEnabled(false);
    if (auto* u = gameObject().getComponent<Upgrades>()) u->increaseMoney(roundMoney(R));
    // The counter is one ahead: at 6 it finishes round 5, while the money above is worked out from
    // the 6 itself and comes to 15. Without a controller R is 1 and this gives 0.
    const int finished = subSat(R, 1);
    if (s.getInt(key::kHighScore) < finished) s.setInt(key::kHighScore, finished);
    if (EndOfRoundText)
        if (auto* t = EndOfRoundText->getComponent<Text>()) t->text = "End Of Round " + std::to_string(finished);
    // Rearms the wait, so that the next round has 1.5 seconds without enemies to spend before it
    // can end.
    resetTimer = 1.5f;
}

void RoundOver::inspect(Inspector& in) {
    in.field("resetTimer", resetTimer);
    in.field("EndOfRoundUI", EndOfRoundUI);
    in.field("EndOfRoundText", EndOfRoundText);
    in.field("SpawnController", SpawnController);
    in.field("Music", Music);
    in.field("Crosshair", Crosshair);
    in.field("firearrowButton", firearrowButton);
    in.field("oilarrowButton", oilarrowButton);
    in.field("pauseMenu", pauseMenu);
    in.field("pauseButton", pauseButton);
}

}  // namespace bk
