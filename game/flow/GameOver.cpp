/*
 * Plays out the fall of the tower and undoes it on a continue. While the health is used up, each
 * update slows time and darkens the screen until DeathTimer reaches 1. finishGameOver then swaps
 * the play objects for the end camera and the wheel and disables CastleHealth, which also stops
 * the work of update and lateUpdate. Continue swaps them back and clears the field.
 */
#include "game/flow/GameOver.h"

#include "game/audio/MusicPlayer.h"
#include "game/castle/CastleHealth.h"
#include "game/rounds/Battlefield.h"
#include "game/rounds/RoundOver.h"
#include "game/rounds/SpawnController.h"
#include "game/rounds/Switches.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {
void setImageColor(const Ref<GameObject>& g, Color c) {
    if (g)
        if (auto* img = g->getComponent<Image>()) img->color = c;
}
void setRoundOverEnabled(const Ref<GameObject>& cam, bool e) {
    if (cam)
        if (auto* r = cam->getComponent<RoundOver>()) r->setEnabled(e);
}
// Switches the bar's parent, so whatever else hangs under that parent is shown or hidden with it.
void setBarShown(CastleHealth* tower, bool shown) {
    if (tower && tower->healthBar && tower->healthBar->parent()) tower->healthBar->parent()->setActive(shown);
}
}  // namespace

CastleHealth* GameOver::watched() {
    // The game over belongs to the tower's health: it runs while CastleHealth does, which the
    // game over itself disables and the main menu and the wheel's extra life enable again.
    CastleHealth* ch = gameObject().getComponent<CastleHealth>();
    return ch && ch->enabled() ? ch : nullptr;
}

void GameOver::update() {
    if (CastleHealth* ch = watched()) gameOverStep(*ch);
}

void GameOver::gameOverStep(CastleHealth& tower) {
    MeshRenderer* own = gameObject().getComponent<MeshRenderer>();
    // The tower's own renderer tells whether it still stands. finishGameOver switches it off, so
    // the same fall cannot run twice.
    const bool standing = own && own->enabled();
    if (tower.health > 0 || !standing || !gameCams || !gameCams->activeSelf()) return;
    tower.health = 0;
    time().setTimeScale(0.3f);
    DeathTimer += time().deltaTime();
    // The alpha reaches 1 when DeathTimer is at 0.5, so the swap at 1 happens behind a black
    // screen.
    setImageColor(FadeToBlack, {0, 0, 0, 2 * DeathTimer});
    if (DeathTimer >= 1) finishGameOver(tower);
}

void GameOver::finishGameOver(CastleHealth& tower) {
    setImageColor(FadeToBlack, {0, 0, 0, 1});
    DeathTimer = 0;
    destroyEnemies(scene());
    for (size_t i = 0; i < 4 && i < wallHealthBars.size(); ++i) setActive(wallHealthBars[i], false);
    setBarShown(&tower, false);
    if (music)
        if (auto* mp = music->getComponent<MusicPlayer>()) mp->Menu();
    setActive(crosshair, false);
    if (CastleBroken.valid()) scene().instantiate(CastleBroken);
    setRoundOverEnabled(mainCam, false);
    setActive(EndCam, true);
    setActive(SpinScreen, true);
    if (auto* own = gameObject().getComponent<MeshRenderer>()) own->setEnabled(false);
    setActive(Spawner, false);
    setActive(bows, false);
    setActive(gameCams, false);
    // Refilled while the game is over, so the health is no longer at 0 when CastleHealth is
    // enabled again.
    tower.health = 100;
    setActive(pauseMenu, false);
    setActive(pauseButton, false);
    // From here on watched() returns null.
    tower.setEnabled(false);
}

void GameOver::lateUpdate() {
    // newRound stays set while CastleHealth is disabled, so the clearing waits for it instead of
    // being lost.
    if (!watched() || !newRound) return;
    newRound = false;
    clearBattlefield(scene());
}

void GameOver::Continue() {
    // Fetched directly, because watched() gives null while the component is disabled after a game
    // over.
    CastleHealth* tower = gameObject().getComponent<CastleHealth>();
    setActive(gameCams, true);
    setActive(EndCam, false);
    // Finds the ruin by its tag, since finishGameOver keeps no reference to the one it made.
    if (GameObject* broken = scene().findWithTag("BrokenTower")) scene().destroy(broken);
    setActive(roundScreen, true);
    for (size_t i = 0; i < 4 && i < wallHealthBars.size(); ++i) setActive(wallHealthBars[i], true);
    setActive(Spawner, true);
    if (music)
        if (auto* mp = music->getComponent<MusicPlayer>()) mp->Store();
    setRoundOverEnabled(mainCam, true);
    setActive(SpinScreen, false);
    if (auto* own = gameObject().getComponent<MeshRenderer>()) own->setEnabled(true);
    setActive(bows, true);
    if (tower) tower->health = 100;
    setBarShown(tower, false);
    clearBattlefield(scene());
    newRound = true;   // and once more in this frame's late update
    // Runs after the spawner has been switched on and the field cleared.
    if (Spawner)
        if (auto* sc = Spawner->getComponent<SpawnController>()) sc->newLife();
}

void GameOver::inspect(Inspector& in) {
    in.field("DeathTimer", DeathTimer);
    in.field("newRound", newRound);
    in.field("FadeToBlack", FadeToBlack);
    in.field("CastleBroken", CastleBroken);
    in.field("Spawner", Spawner);
    in.field("EndCam", EndCam);
    in.field("SpinScreen", SpinScreen);
    in.field("bows", bows);
    in.field("gameCams", gameCams);
    in.field("mainCam", mainCam);
    in.field("crosshair", crosshair);
    in.field("music", music);
    in.field("roundScreen", roundScreen);
    in.field("pauseMenu", pauseMenu);
    in.field("pauseButton", pauseButton);
    in.computed("wallHealthBars", [this] { return static_cast<int>(wallHealthBars.size()); });
    in.op("Continue", &GameOver::Continue, this);
}

}  // namespace bk
