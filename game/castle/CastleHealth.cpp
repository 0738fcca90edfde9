/*
 * Keeps the tower's health and mirrors it in the bar: Damage sets the width and the red colour at
 * the hit, and update fades the colour afterwards. reset restores the health and hides the bar
 * without touching its width or colour. The bar is optional; without it a hit still costs health,
 * shakes the camera and buzzes.
 */
#include "game/castle/CastleHealth.h"

#include "game/aiming/CameraAdjustments.h"
#include "game/castle/WallRules.h"
#include "game/settings/PlayerChoices.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace bk {

void CastleHealth::Damage(float d) {
    if (healthBar && healthBar->parent()) healthBar->parent()->setActive(true);
    health -= d;
    if (Camera* cam = Camera::main(scene()))
        if (auto* shake = cam->gameObject().getComponent<CameraAdjustments>()) shake->ScreenShake();
    choice::buzz(haptics(), settings(), choice::kTowerHitBuzz);
    if (!healthBar) return;
    Transform& t = healthBar->transform();
    // Worked out from the health, not from the old width, so a first hit of 10 after reset gives
    // 0.9 whatever the bar showed before.
    t.setLocalScale({health / 100, t.localScale().y, 0});
    if (auto* img = healthBar->getComponent<Image>()) img->color = Color::red();
}

void CastleHealth::reset() {
    if (healthBar && healthBar->parent()) healthBar->parent()->setActive(false);
    health = 100;
}

void CastleHealth::update() {
    if (!healthBar) return;
    // Fading stops once the colour equals green exactly; the red of the next hit starts it again.
    if (auto* img = healthBar->getComponent<Image>())
        if (!(img->color == Color::green())) img->color = barFade(img->color, time().deltaTime());
}

void CastleHealth::inspect(Inspector& in) {
    in.field("health", health);
    in.field("healthBar", healthBar);
    in.op("Damage", &CastleHealth::Damage, this);
    in.op("reset", &CastleHealth::reset, this);
}

}  // namespace bk
