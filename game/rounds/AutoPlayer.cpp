#include "game/rounds/AutoPlayer.h"

#include <cmath>
#include <limits>

#include "game/bow/Shoot.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/Upgrades.h"
#include "game/enemies/Navigate.h"
#include "platform/core/Saturating.h"
#include "platform/input/Input.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/PressPoint.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kGravity = 9.81f;
constexpr float kArrowMass = 1.7f;          // the arrows' mass: a tap flies at strength / mass

float wrap180(float deg) {
    while (deg > 180) deg -= 360;
    while (deg < -180) deg += 360;
    return deg;
}

bool interactable(const Ref<GameObject>& g) {
    if (!g || !g->activeInHierarchy()) return false;
    auto* b = g->getComponent<Button>();
    return b && b->interactable;
}
}  // namespace

void AutoPlayer::tap(Vector2 at) {
    const Screen& s = input().screen();
    feed.fingerDown(0, {at.x * static_cast<float>(s.width), at.y * static_cast<float>(s.height)});
    fingerDown = true;
}

bool AutoPlayer::tapButton(const Ref<GameObject>& button) {
    if (!interactable(button)) return false;
    std::optional<Vector2> at = pressPoint(*button, input().screen());
    if (!at) return false;
    tap(*at);
    presses = addSat(presses, 1);
    return true;
}

void AutoPlayer::lateUpdate() {
    if (fingerDown) {
        const Screen& s = input().screen();
        feed.fingerUp(0, input().touchCount() > 0 ? input().getTouch(0).position
                                                  : Vector2{s.width / 2.0f, s.height / 2.0f});
        fingerDown = false;
        return;
    }
    for (const Ref<GameObject>& b : menuButtons)
        if (b && b->activeInHierarchy() && tapButton(b)) return;
    if (endOfRound && endOfRound->activeInHierarchy()) {
        shop();
        return;
    }
    bought = 0;
    fight();
}

void AutoPlayer::shop() {
    input().gyro().rotationRateUnbiased = {};
    shopTimer -= time().unscaledDeltaTime();
    if (shopTimer > 0) return;
    shopTimer = 0.25f;
    // Keep the tower and the walls standing first, then grow the bow; a few purchases a round.
    CastleHealth* ch = tower ? tower->getComponent<CastleHealth>() : nullptr;
    if (bought < 4) {
        for (const Ref<GameObject>& p : purchases) {
            if (!p) continue;
            const std::string& n = p->name();
            if (n == "RepairTowerButton" && (!ch || ch->health > 70)) continue;
            if (n == "RepairWallsButton") {
                bool hurt = false;
                for (const Ref<GameObject>& w : walls) hurt = hurt || (w && !w->activeSelf());
                if (!hurt) continue;
            }
            if (tapButton(p)) {
                bought = addSat(bought, 1);
                return;
            }
        }
    }
    tapButton(nextRound);
}

bool AutoPlayer::aimAt(const GameObject& enemy, float& heading, float& pitch) {
    Upgrades* u = mainCam ? mainCam->getComponent<Upgrades>() : nullptr;
    const float v = (u ? u->getStrength() : 68) / kArrowMass;
    const Vector3 at = enemy.transform().position() + Vector3{0, 2.6f, 0};   // the body, not the feet
    // The arrow leaves 10 units along the view from the camera; the aim and the lead by the
    // target's walk over the flight are worked out again from each answer.
    const Vector3 cam = mainCam->transform().position();
    Vector3 dir = mainCam->transform().forward();
    for (int i = 0; i < 3; ++i) {
        const Vector3 from = cam + dir * 10;
        Vector3 d = at - from;
        const float t = std::sqrt(d.x * d.x + d.z * d.z) / (v * 0.95f);
        d = d + walk * t;
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        const float disc = v * v * v * v - kGravity * (kGravity * flat * flat + 2 * d.y * v * v);
        if (flat < 1 || disc < 0) return false;
        const float up = std::atan((v * v - std::sqrt(disc)) / (kGravity * flat));
        heading = std::atan2(d.x, d.z) * 180 / kPi;
        pitch = -up * 180 / kPi;
        const float h = heading * kPi / 180;
        dir = Vector3{std::sin(h) * std::cos(up), std::sin(up), std::cos(h) * std::cos(up)};
    }
    return true;
}

void AutoPlayer::fight() {
    Gyroscope& gyro = input().gyro();
    Shoot* shoot = mainCam ? mainCam->getComponent<Shoot>() : nullptr;
    if (!shoot || !shoot->isActiveAndEnabled()) {
        gyro.rotationRateUnbiased = {};
        return;
    }
    // The live enemy nearest to a wall section (or to the tower once its wall is down).
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Navigate* n : scene().live<Navigate>()) {
        GameObject* e = &n->gameObject();
        if (!e->compareTag("Enemy")) continue;
        const Vector3 p = e->transform().position();
        float near = std::sqrt(p.x * p.x + p.z * p.z);
        for (const Ref<GameObject>& w : walls)
            if (w && w->activeSelf()) near = std::min(near, (p - w->transform().position()).magnitude());
        if (near < bestDistance) bestDistance = near, best = e;
    }
    if (best != target.get()) {
        target = best;
        walk = {};
        if (best) lastSeen = best->transform().position();
    } else if (best && time().deltaTime() > 0) {
        const Vector3 p = best->transform().position();
        walk = walk * 0.5f + (p - lastSeen) / time().deltaTime() * 0.5f;
        lastSeen = p;
    }
    float heading = 0, pitch = 0;
    if (!best || !aimAt(*best, heading, pitch)) {
        gyro.rotationRateUnbiased = {};
        return;
    }

    aimHeading = heading;
    aimPitch = pitch;
    // Turn the phone: the attitude tilts the view, the rate about the long axis turns it round.
    const Vector3 f = mainCam->transform().forward();
    const float nowHeading = std::atan2(f.x, f.z) * 180 / kPi;
    const float error = wrap180(heading - nowHeading);
    const float rate = std::fmax(-4.0f, std::fmin(4.0f, -error / 12));
    gyro.rotationRateUnbiased = {0, rate, 0};
    const float a = (90 - pitch) * kPi / 180;
    gyro.attitude = Quaternion::angleAxis(a * 180 / kPi, Vector3::right());
    const float nowPitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, f.y))) * 180 / kPi;
    if (std::fabs(error) > 0.6f || std::fabs(wrap180(pitch - nowPitch)) > 0.6f) return;
    // Running enemies are hard to lead; a player waits until they stand at their wall.
    if (walk.magnitude() > 6) return;

    // The bow is ready when its arrow is nocked again.
    auto* nocked = shoot->displayArrow ? shoot->displayArrow->getComponent<MeshRenderer>() : nullptr;
    if (nocked && !nocked->visible) return;
    shots = addSat(shots, 1);
    if (shots % 7 == 0 && tapButton(oilArrowButton)) return;   // a tap on the button also looses the arrow
    if (shots % 3 == 0 && tapButton(fireArrowButton)) return;
    tap({0.5f, 0.5f});
}

void AutoPlayer::inspect(Inspector& in) {
    in.field("shots", shots);
    in.field("presses", presses);
    in.field("target", target);
    in.field("aimHeading", aimHeading);
    in.field("aimPitch", aimPitch);
    in.field("mainCam", mainCam);
    in.field("endOfRound", endOfRound);
    in.field("nextRound", nextRound);
}

}  // namespace bk
