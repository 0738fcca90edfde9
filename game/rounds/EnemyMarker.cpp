/*
 * Places and fades a single screen-edge marker for an enemy out of view. Each frame lateUpdate()
 * has pick() choose the enemy and a direction, scales that direction to the usable area, moves it
 * clear of the controls, and then works out the fade. The chosen enemy is remembered in current
 * between frames, which lets pick() resist switching and tells the fade which way to go.
 */
#include "game/rounds/EnemyMarker.h"

#include <algorithm>
#include <cmath>

#include "game/rounds/AttackMarkers.h"
#include "game/enemies/Navigate.h"
#include "platform/input/Input.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace bk {

void EnemyMarker::start() {
    if (marker) marker->setActive(false);
}

float EnemyMarker::toNearestTarget(Vector3 p) const {
    // −1 means no standing target found yet. If none is found at all, the distance to the world
    // origin is used instead.
    float best = -1;
    for (const Ref<GameObject>& t : targets) {
        if (!t || !t->activeInHierarchy()) continue;   // a fallen wall section is no longer a target
        const float d = Vector3::distance(p, t->transform().position());
        if (best < 0 || d < best) best = d;
    }
    return best < 0 ? p.magnitude() : best;
}

MarkerPlace EnemyMarker::pick(float w, float h) {
    Camera* cam = Camera::main(scene());
    if (!cam || w <= 0 || h <= 0) {
        current = {};
        return {};
    }
    const Transform& ct = cam->transform();
    const Quaternion toCamera = Quaternion::inverse(ct.rotation());
    // Tangent of half the field of view, converted from degrees to radians: 60 degrees gives about
    // 0.577.
    const float tanY = std::tan(cam->fieldOfView * 0.5f * 3.1415927f / 180);
    GameObject* best = nullptr;
    float bestD = 0, currentD = -1;
    MarkerPlace bestPlace, currentPlace;
    // A live enemy is one that still has its Navigate: the scene's list of live Navigate behaviours
    // holds exactly those, without a walk over every object each frame.
    for (Navigate* n : scene().live<Navigate>()) {
        GameObject* e = &n->gameObject();
        if (!e->compareTag("Enemy")) continue;
        // The enemy's offset from the camera is turned into the camera's own axes, so the result
        // depends on where the player looks.
        const MarkerPlace p = markerPlace(toCamera * (e->transform().position() - ct.position()), tanY, w / h);
        if (p.inView) continue;
        const float d = toNearestTarget(e->transform().position());
        if (e == current.get()) currentD = d, currentPlace = p;
        if (!best || d < bestD) best = e, bestD = d, bestPlace = p;
    }
    if (!best) {
        current = {};
        return {};
    }
    // With a margin of 10 and the shown enemy at 30, another at 22 does not take over, but one at
    // 19 does. currentD stays −1 when the shown enemy has died or come into view, and then the
    // nearest one is taken at once.
    if (currentD >= 0 && bestD >= currentD - switchMargin) return currentPlace;   // keeps to the one shown
    current = best;
    return bestPlace;
}

void EnemyMarker::lateUpdate() {
    GameObject* m = marker.get();
    if (!m) return;
    const Screen& screen = input().screen();
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const MarkerPlace place = pick(w, h);

    // The marker stands in this object's rect (the screen's safe area, or all of it), about its middle.
    const Rect area = w > 0 && h > 0 ? UiSystem::rectOf(gameObject(), w, h) : Rect{};
    const float halfW = area.w / 2, halfH = area.h / 2;
    // The furthest the marker's centre may lie from the middle; held at 0 when the area is smaller
    // than the margins.
    const Vector2 band{std::max(0.0f, halfW - edgeMargin), std::max(0.0f, halfH - edgeMargin)};
    const RectTransform* mrt = m->getComponent<RectTransform>();
    const float half = mrt ? mrt->sizeDelta.x / 2 : 0;
    const Vector2 at = clearOfControls({place.x * band.x, place.y * band.y}, half, band,
                                       w > 0 && h > 0 ? shownRects(keepClearOf, gameObject(), w, h) : std::vector<MarkerRect>{});
    bool giveWay = false;
    for (const Ref<GameObject>& o : giveWayTo) {
        const RectTransform* rt = o && o->activeInHierarchy() ? o->getComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        const float dx = rt->anchoredPosition.x - at.x, dy = rt->anchoredPosition.y - at.y;
        // Compares squared distances, so no root is needed. Both positions must be measured from
        // the same middle for this to hold.
        giveWay |= dx * dx + dy * dy < giveWayDistance * giveWayDistance;
    }

    const float dt = time().deltaTime();
    const float step = fadeTime > 0 ? dt / fadeTime : 1;
    // Giving way hides the marker at once, without a fade. Otherwise a 0.05 second frame with a
    // fadeTime of 0.25 moves alpha by 0.2, so a full fade takes five such frames.
    alpha = giveWay ? 0 : std::clamp(alpha + (current ? step : -step), 0.0f, 1.0f);
    const bool show = alpha > 0;
    if (m->activeSelf() != show) m->setActive(show);
    if (!show) return;
    if (auto* img = m->getComponent<Image>()) img->color.a = maxAlpha * alpha;
    for (GameObject* c : m->children())
        if (auto* img = c->getComponent<Image>()) img->color.a = alpha;
    if (!current) return;   // fading out where it last was
    if (auto* rt = m->getComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->anchoredPosition = at;
    }
    if (GameObject* p = pointer.get()) {
        const float len = std::sqrt(place.x * place.x + place.y * place.y);
        // Only the direction counts here: it is scaled to unit length, and a zero length is
        // skipped to avoid dividing by it.
        if (auto* rt = p->getComponent<RectTransform>(); rt && len > 0)
            rt->anchoredPosition = {place.x / len * pointerDistance, place.y / len * pointerDistance};
    }
}

void EnemyMarker::inspect(Inspector& in) {
    in.field("edgeMargin", edgeMargin);
    in.field("switchMargin", switchMargin);
    in.field("fadeTime", fadeTime);
    in.field("current", current);
    in.field("alpha", alpha);
}

}  // namespace bk
