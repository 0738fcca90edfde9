/*
 * Watches the health of each target and, when it drops, shows that target's marker for `showTime`
 * seconds. While it is shown, the attack's position is turned into the camera's axes,
 * `markerPlace` projects it to the screen's edge, and `clearOfControls` slides it past the visible
 * buttons. `lastHealth` and `shown` run parallel to `watches` and are sized once in `start`.
 */
#include "game/rounds/AttackMarkers.h"

#include <cmath>

#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/enemies/Navigate.h"
#include "platform/input/Input.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace bk {

// With tanY 0.5 and aspect 2, the point (4, 1, 2) becomes (4, 2), then (2, 1) after the division
// by depth. That is out of view, so it is scaled by 1/2 to (1, 0.5) on the right edge.
MarkerPlace markerPlace(Vector3 local, float tanY, float aspect) {
    float x = local.x / (tanY * aspect), y = local.y / tanY;   // the screen's half sizes at distance 1
    // Only points in front are divided by depth: a negative z would flip both signs and put the
    // marker on the wrong side.
    if (local.z > 0) {
        x /= local.z;
        y /= local.z;
        if (std::fabs(x) <= 1 && std::fabs(y) <= 1) return {true, x, y};
    }
    // Nothing to scale here, and the division below would be by almost zero.
    if (std::fabs(x) < 1e-6f && std::fabs(y) < 1e-6f) return {false, 0, -1};
    const float k = 1 / std::max(std::fabs(x), std::fabs(y));   // onto the edge, along the same side
    return {false, x * k, y * k};
}

Vector2 clearOfControls(Vector2 at, float half, Vector2 band, const std::vector<MarkerRect>& avoid) {
    // Decided once, before any slide, so the marker keeps to one axis. A corner counts as a side
    // and slides vertically.
    const bool onSide = std::fabs(at.x) >= band.x - 0.5f;
    for (int pass = 0; pass < 2; ++pass)   // a second pass for a control the first slide ran into
        for (const MarkerRect& r : avoid) {
            const bool covers = at.x + half > r.x && at.x - half < r.x + r.w && at.y + half > r.y && at.y - half < r.y + r.h;
            if (!covers) continue;
            // Leaves by the end nearer to the marker: with a control from y 100 to 200 and `half`
            // 30, a marker at 120 goes to 70, just touching it. Touching does not count as
            // covering.
            if (onSide) at.y = at.y < r.y + r.h / 2 ? r.y - half : r.y + r.h + half;
            else at.x = at.x < r.x + r.w / 2 ? r.x - half : r.x + r.w + half;
        }
    // Done last, since a slide can carry the marker past the end of its edge.
    at.x = std::clamp(at.x, -band.x, band.x);
    at.y = std::clamp(at.y, -band.y, band.y);
    return at;
}

std::vector<MarkerRect> shownRects(const std::vector<Ref<GameObject>>& elements, const GameObject& within, float w, float h) {
    std::vector<MarkerRect> out;
    const Rect area = UiSystem::rectOf(within, w, h);
    const Vector2 mid = area.center();
    for (const Ref<GameObject>& e : elements) {
        if (!e || !e->activeInHierarchy()) continue;
        const Rect r = UiSystem::rectOf(*e, w, h);
        out.push_back({r.x - mid.x, r.y - mid.y, r.w, r.h});
    }
    return out;
}

// Records the starting health so that the first `update` does not compare against zero.
void AttackMarkers::start() {
    lastHealth.assign(watches.size(), 0);
    shown.assign(watches.size(), 0);
    for (size_t i = 0; i < watches.size(); ++i) {
        if (watches[i].target) lastHealth[i] = healthOf(*watches[i].target);
        if (watches[i].marker) watches[i].marker->setActive(false);
    }
}

float AttackMarkers::healthOf(const GameObject& g) {
    if (auto* w = g.getComponent<WallHealth>()) return w->health;
    if (auto* c = g.getComponent<CastleHealth>()) return c->health;
    return -1;
}

Vector3 AttackMarkers::attackFrom(const GameObject& g) {
    const Vector3 at = g.transform().position();
    if (!g.getComponent<CastleHealth>()) return at;
    Vector3 best = at;
    // Negative means no enemy found yet; if none is, the tower's own place is returned.
    float bestD = -1;
    for (GameObject* e : scene().findGameObjectsWithTag("Enemy")) {
        if (!e->getComponent<Navigate>()) continue;   // dead
        const Vector3 p = e->transform().position();
        const float d = Vector3::distance(p, at);
        if (bestD < 0 || d < bestD) bestD = d, best = p;
    }
    return best;
}

void AttackMarkers::update() {
    const float dt = time().deltaTime();
    pulse += dt;
    Camera* cam = Camera::main(scene());
    const Screen& screen = input().screen();
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const Canvas* canvas = nullptr;
    for (const GameObject* p = &gameObject(); p && !canvas; p = p->parent()) canvas = p->getComponent<Canvas>();
    const float unit = canvas && w > 0 && h > 0 ? canvas->scaleFactor(w, h) : 1;
    // The markers stand in this object's rect (the screen's safe area, or all of it), about its middle.
    const Rect area = w > 0 && h > 0 ? UiSystem::rectOf(gameObject(), w, h) : Rect{};
    const float halfW = area.w > 0 ? area.w / 2 : w / unit / 2, halfH = area.h > 0 ? area.h / 2 : h / unit / 2;
    const std::vector<MarkerRect> avoid = w > 0 && h > 0 ? shownRects(keepClearOf, gameObject(), w, h) : std::vector<MarkerRect>{};

    // The second bound skips watches added after `start`, which have no timer or stored health.
    for (size_t i = 0; i < watches.size() && i < shown.size(); ++i) {
        GameObject* target = watches[i].target.get();
        GameObject* marker = watches[i].marker.get();
        if (!marker) continue;
        const float health = target ? healthOf(*target) : -1;
        // Only a drop restarts the timer; a repair just raises the stored value below.
        if (target && target->activeInHierarchy() && health < lastHealth[i]) shown[i] = showTime;
        // Stored even while the target is inactive, so health lost in that time does not raise a
        // marker later.
        lastHealth[i] = health;
        shown[i] -= dt;
        bool show = shown[i] > 0 && target && target->activeInHierarchy() && cam && w > 0 && h > 0;
        MarkerPlace place;
        if (show) {
            const Transform& ct = cam->transform();
            const Vector3 local = Quaternion::inverse(ct.rotation()) * (attackFrom(*target) - ct.position());
            place = markerPlace(local, std::tan(cam->fieldOfView * 0.5f * 3.1415927f / 180), w / h);
            show = !place.inView;   // in view, the section's own bar shows the hits
        }
        if (marker->activeSelf() != show) marker->setActive(show);
        if (!show) continue;
        if (auto* rt = marker->getComponent<RectTransform>()) {
            // Never negative, as the clamp in `clearOfControls` needs its lower bound no higher
            // than its upper. A half width of 960 with margin 170 gives 790.
            const Vector2 band{std::max(0.0f, halfW - edgeMargin), std::max(0.0f, halfH - edgeMargin)};
            rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
            // Half the width serves for both directions, so the marker is treated as a square.
            rt->anchoredPosition = clearOfControls({place.x * band.x, place.y * band.y}, rt->sizeDelta.x / 2, band, avoid);
        }
        // Alpha swings between 0.3 and 1 about every 0.7 s; the shared clock keeps all markers in
        // step.
        if (auto* img = marker->getComponent<Image>()) img->color.a = 0.65f + 0.35f * std::cos(pulse * 9);
    }
}

void AttackMarkers::inspect(Inspector& in) {
    in.field("showTime", showTime);
    in.field("edgeMargin", edgeMargin);
}

}  // namespace bk
