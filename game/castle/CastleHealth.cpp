#include "game/castle/CastleHealth.h"

#include "game/aiming/CameraAdjustments.h"
#include "game/audio/MusicPlayer.h"
#include "game/castle/WallRules.h"
#include "game/rounds/Battlefield.h"
#include "game/rounds/RoundOver.h"
#include "game/rounds/SpawnController.h"
#include "game/rounds/Switches.h"
#include "game/settings/PlayerChoices.h"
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
}  // namespace

void CastleHealth::Damage(float d) {
    if (healthBar && healthBar->parent()) healthBar->parent()->setActive(true);
    health -= d;
    if (Camera* cam = Camera::main(scene()))
        if (auto* shake = cam->gameObject().getComponent<CameraAdjustments>()) shake->ScreenShake();
    choice::buzz(haptics(), settings(), choice::kTowerHitBuzz);
    if (!healthBar) return;
    Transform& t = healthBar->transform();
    t.setLocalScale({health / 100, t.localScale().y, 0});
    if (auto* img = healthBar->getComponent<Image>()) img->color = Color::red();
}

void CastleHealth::reset() {
    if (healthBar && healthBar->parent()) healthBar->parent()->setActive(false);
    health = 100;
}

void CastleHealth::update() {
    gameOverStep();
    if (!healthBar) return;
    if (auto* img = healthBar->getComponent<Image>())
        if (!(img->color == Color::green())) img->color = barFade(img->color, time().deltaTime());
}

void CastleHealth::gameOverStep() {
    MeshRenderer* own = gameObject().getComponent<MeshRenderer>();
    const bool standing = own && own->enabled();
    if (health > 0 || !standing || !gameCams || !gameCams->activeSelf()) return;
    health = 0;
    time().setTimeScale(0.3f);
    DeathTimer += time().deltaTime();
    setImageColor(FadeToBlack, {0, 0, 0, 2 * DeathTimer});
    if (DeathTimer >= 1) finishGameOver();
}

void CastleHealth::finishGameOver() {
    setImageColor(FadeToBlack, {0, 0, 0, 1});
    DeathTimer = 0;
    destroyEnemies(scene());
    for (size_t i = 0; i < 4 && i < wallHealthBars.size(); ++i) setActive(wallHealthBars[i], false);
    if (healthBar && healthBar->parent()) healthBar->parent()->setActive(false);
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
    health = 100;
    setActive(pauseMenu, false);
    setActive(pauseButton, false);
    setEnabled(false);
}

void CastleHealth::lateUpdate() {
    if (!newRound) return;
    newRound = false;
    clearBattlefield(scene());
}

void CastleHealth::Continue() {
    setActive(gameCams, true);
    setActive(EndCam, false);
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
    health = 100;
    if (healthBar && healthBar->parent()) healthBar->parent()->setActive(false);
    clearBattlefield(scene());
    newRound = true;   // and once more in this frame's late update
    if (Spawner)
        if (auto* sc = Spawner->getComponent<SpawnController>()) sc->newLife();
}

void CastleHealth::inspect(Inspector& in) {
    in.field("health", health);
    in.field("healthBar", healthBar);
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
    in.op("Damage", &CastleHealth::Damage, this);
    in.op("reset", &CastleHealth::reset, this);
    in.op("Continue", &CastleHealth::Continue, this);
}

}  // namespace bk
