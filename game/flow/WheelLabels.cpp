#include "game/flow/WheelLabels.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void WheelLabels::lateUpdate() {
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
    const Transform& ct = cam->transform();
    const Quaternion toCamera = Quaternion::inverse(ct.rotation());
    // Canvas units at the screen's centre for a point of the world, on the camera's side of it.
    auto onCanvas = [&](Vector3 world, bool& inFront) {
        const Vector3 local = toCamera * (world - ct.position());
        inFront = local.z > cam->nearClip;
        const float z = inFront ? local.z : 1;
        return Vector2{local.x / (z * tanY * aspect) * halfW, local.y / (z * tanY) * halfH};
    };
    const Transform& wt = wheel->transform();
    bool centreInFront = false;
    const Vector2 centre = onCanvas(wt.position(), centreInFront);
    for (size_t i = 0; i < labels.size(); ++i) {
        GameObject* label = labels[i].get();
        if (!label) continue;
        // Sector i's middle, in the wheel's own plane: straight up once the wheel is turned by it.
        const float mid = 45.0f * static_cast<float>(i) + 22.5f;
        const Vector3 local = Quaternion::euler(0, 0, -mid) * Vector3::up() * (radius * along);
        bool inFront = false;
        const Vector2 at = onCanvas(wt.position() + wt.rotation() * local, inFront);
        if (auto* rt = label->getComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
            rt->anchoredPosition = at;
            // The wheel's radius on screen: the label's distance from the centre, over `along`.
            const float r = std::hypot(at.x - centre.x, at.y - centre.y) / along;
            rt->sizeDelta = {r * 0.6f, r * 0.3f};
            if (auto* t = label->getComponent<Text>()) t->fontSize = std::max(1, static_cast<int>(std::lround(r * size)));
        }
        if (label->activeSelf() != (inFront && centreInFront)) label->setActive(inFront && centreInFront);
    }
}

void WheelLabels::inspect(Inspector& in) {
    in.field("wheel", wheel);
    in.field("stage", stage);
    in.field("radius", radius);
    in.field("along", along);
    in.field("size", size);
    in.computed("labels", [this] { return static_cast<int>(labels.size()); });
}

}  // namespace bk
