#include "game/flow/WheelView.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void WheelView::fit(float unitsPerWorld, float halfW, float halfH) {
    const Screen& screen = input().screen();
    const Rect a = UiSystem::rectOf(*area, static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (a.w <= 0 || a.h <= 0) return;
    // Canvas units the whole wheel takes at scale 1: the rim across, the rim below the centre and
    // the pointer above it.
    const float below = rim * radius, above = rim * radius + pointerTop;
    const float s = std::min({1.0f, a.w / (2 * below * unitsPerWorld), a.h / ((below + above) * unitsPerWorld)});
    const Vector2 centre{a.x + a.w / 2, a.y + a.h / 2 - (above - below) / 2 * s * unitsPerWorld};
    // Back from canvas units (origin bottom left) to the stage camera's space at the wheel's distance.
    const Vector3 at{(centre.x - halfW) / unitsPerWorld, (centre.y - halfH) / unitsPerWorld, distance};
    wheel->transform().setLocalPosition(at);
    wheel->transform().setLocalScale({s, s, s});
    if (pointer) {
        pointer->transform().setLocalPosition(at + Vector3{0, pointerAt * s, 0});
        pointer->transform().setLocalScale({s, s, s});
    }
}

void WheelView::lateUpdate() {
    // After every update: the spinner has turned the wheel for this frame.
    const Camera* cam = stage ? stage->getComponent<Camera>() : nullptr;
    const Screen& screen = input().screen();
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (!wheel || !cam || w <= 0 || h <= 0) return;
    const Canvas* canvas = nullptr;
    for (const GameObject* p = &gameObject(); p && !canvas; p = p->parent()) canvas = p->getComponent<Canvas>();
    const float unit = canvas ? canvas->scaleFactor(w, h) : 1;
    const float halfW = w / unit / 2, halfH = h / unit / 2;   // the screen's half sizes in canvas units
    const float tanY = std::tan(cam->fieldOfView * 0.5f * 3.1415927f / 180), aspect = w / h;
    if (area) fit(halfH / (distance * tanY), halfW, halfH);

    const Transform& ct = cam->transform();
    const Quaternion toCamera = Quaternion::inverse(ct.rotation());
    // Canvas units from the screen's bottom left for a point of the world, on the camera's side of it.
    auto onCanvas = [&](Vector3 world, bool& inFront) {
        const Vector3 local = toCamera * (world - ct.position());
        inFront = local.z > cam->nearClip;
        const float z = inFront ? local.z : 1;
        return Vector2{halfW + local.x / (z * tanY * aspect) * halfW, halfH + local.y / (z * tanY) * halfH};
    };
    // The labels are placed from the middle of this element's rect, which the safe area may move
    // off the screen's middle.
    const Rect own = UiSystem::rectOf(gameObject(), w, h);
    const Vector2 origin{own.x + own.w / 2, own.y + own.h / 2};
    const Transform& wt = wheel->transform();
    bool centreInFront = false;
    const Vector2 centre = onCanvas(wt.position(), centreInFront);
    const float scale = wt.localScale().x;
    for (size_t i = 0; i < labels.size(); ++i) {
        GameObject* label = labels[i].get();
        if (!label) continue;
        // Sector i's middle, in the wheel's own plane: straight up once the wheel is turned by it.
        const float mid = 45.0f * static_cast<float>(i) + 22.5f;
        const Vector3 local = Quaternion::euler(0, 0, -mid) * Vector3::up() * (radius * along * scale);
        bool inFront = false;
        const Vector2 at = onCanvas(wt.position() + wt.rotation() * local, inFront);
        if (auto* rt = label->getComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
            rt->anchoredPosition = at - origin;
            // The wheel's radius on screen: the label's distance from the centre, over `along`.
            const float r = std::hypot(at.x - centre.x, at.y - centre.y) / along;
            // Narrower than two neighbours stand apart (0.52 of the radius): boxes that never meet.
            // A picture (the continue sector's heart) is square.
            rt->sizeDelta = label->getComponent<Text>() ? Vector2{r * 0.44f, r * 0.26f} : Vector2{r * 0.3f, r * 0.3f};
            if (auto* t = label->getComponent<Text>()) t->fontSize = std::max(1, static_cast<int>(std::lround(r * size)));
        }
        if (label->activeSelf() != (inFront && centreInFront)) label->setActive(inFront && centreInFront);
    }
}

void WheelView::inspect(Inspector& in) {
    in.field("wheel", wheel);
    in.field("pointer", pointer);
    in.field("stage", stage);
    in.field("area", area);
    in.field("radius", radius);
    in.field("rim", rim);
    in.field("pointerAt", pointerAt);
    in.field("pointerTop", pointerTop);
    in.field("distance", distance);
    in.field("along", along);
    in.field("size", size);
    in.computed("labels", [this] { return static_cast<int>(labels.size()); });
}

}  // namespace bk
