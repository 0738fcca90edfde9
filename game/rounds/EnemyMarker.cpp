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
    float best = -1;
    for (const Ref<GameObject>& t : targets) {
        if (!t || !t->activeInHierarchy()) continue;   // a fallen wall section is no longer a target
        const float d = Vector3::distance(p, t->transform().position());
        if (best < 0 || d < best) best = d;
    }
    return best < 0 ? p.magnitude() : best;
}

void EnemyMarker::update() {
    GameObject* m = marker.get();
    if (!m) return;
    Camera* cam = Camera::main(scene());
    const Screen& screen = input().screen();
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);

    // The most urgent enemy out of view; the one shown keeps its place unless another is clearly nearer.
    MarkerPlace place;
    if (cam && w > 0 && h > 0) {
        const Transform& ct = cam->transform();
        const Quaternion toCamera = Quaternion::inverse(ct.rotation());
        const float tanY = std::tan(cam->fieldOfView * 0.5f * 3.1415927f / 180);
        auto placeOf = [&](const GameObject& e) { return markerPlace(toCamera * (e.transform().position() - ct.position()), tanY, w / h); };
        GameObject* best = nullptr;
        float bestD = 0, currentD = -1;
        MarkerPlace bestPlace, currentPlace;
        for (GameObject* e : scene().findGameObjectsWithTag("Enemy")) {
            if (!e->getComponent<Navigate>()) continue;   // dead
            const MarkerPlace p = placeOf(*e);
            if (p.inView) continue;
            const float d = toNearestTarget(e->transform().position());
            if (e == current.get()) currentD = d, currentPlace = p;
            if (!best || d < bestD) best = e, bestD = d, bestPlace = p;
        }
        if (best && (currentD < 0 || bestD < currentD - switchMargin)) current = best, place = bestPlace;
        else if (!best) current = {};
        else place = currentPlace;
    } else {
        current = {};
    }

    const float dt = time().deltaTime();
    const float step = fadeTime > 0 ? dt / fadeTime : 1;
    alpha = std::clamp(alpha + (current ? step : -step), 0.0f, 1.0f);
    const bool show = alpha > 0;
    if (m->activeSelf() != show) m->setActive(show);
    if (!show) return;
    if (auto* img = m->getComponent<Image>()) img->color.a = maxAlpha * alpha;
    for (GameObject* c : m->children())
        if (auto* img = c->getComponent<Image>()) img->color.a = alpha;
    if (!current) return;   // fading out where it last was

    const Canvas* canvas = nullptr;
    for (const GameObject* p = &gameObject(); p && !canvas; p = p->parent()) canvas = p->getComponent<Canvas>();
    const float unit = canvas ? canvas->scaleFactor(w, h) : 1;
    // The marker stands in this object's rect (the screen's safe area, or all of it), about its middle.
    const Rect area = w > 0 && h > 0 ? UiSystem::rectOf(gameObject(), w, h) : Rect{};
    const float halfW = area.w > 0 ? area.w / 2 : w / unit / 2, halfH = area.h > 0 ? area.h / 2 : h / unit / 2;
    if (auto* rt = m->getComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->anchoredPosition = {place.x * std::max(0.0f, halfW - edgeMargin), place.y * std::max(0.0f, halfH - edgeMargin)};
    }
    if (GameObject* p = pointer.get()) {
        const float len = std::sqrt(place.x * place.x + place.y * place.y);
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
