/*
 * Positions the held bow on the screen so that it stays clear of the crosshair. Each lateUpdate
 * starts from a place chosen by the camera's pitch, measures the visible meshes with shownBox and
 * projects that box to pixels with heldBoxOnScreen. If the result overlaps the crosshair's
 * neighbourhood, the offset moves right or down, and a last step pulls the bow back towards the
 * visible area. The offset is rebuilt from scratch every frame, so corrections do not accumulate.
 */
#include "game/bow/HeldBowPlace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"

namespace bk {

namespace {
// Strict comparisons: rectangles that merely share an edge do not overlap, while a zero-sized one
// strictly inside the other does.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

// Takes the box's axes as the camera's own, x right, y up and z forward, so the held object must
// be aligned with the camera for the rectangle to be right.
Rect heldBoxOnScreen(Vector3 boxMin, Vector3 boxMax, Vector3 offset, float depth, float tanY, float w, float h) {
    const float aspect = w / h;
    float left = w, right = 0, top = h, bottom = 0;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose min or max per axis, which visits all eight corners.
        const Vector3 p{(i & 1 ? boxMax.x : boxMin.x) + offset.x, (i & 2 ? boxMax.y : boxMin.y) + offset.y,
                        (i & 4 ? boxMax.z : boxMin.z) + offset.z + depth};
        // Keeps a corner at or behind the camera from dividing by zero or flipping to the opposite
        // side.
        const float z = std::max(p.z, 0.01f);
        const float sx = w / 2 * (1 + p.x / (z * tanY * aspect)), sy = h / 2 * (1 - p.y / (z * tanY));
        left = std::min(left, sx), right = std::max(right, sx);
        top = std::min(top, sy), bottom = std::max(bottom, sy);
    }
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// Walks the active children with a stack; an inactive child drops out with its whole subtree. When
// nothing is shown it returns false and leaves min and max untouched, so callers must check the
// result before using them.
bool HeldBowPlace::shownBox(Vector3& min, Vector3& max) const {
    const Transform& own = transform();
    bool any = false;
    std::vector<const GameObject*> todo{&gameObject()};
    while (!todo.empty()) {
        const GameObject* g = todo.back();
        todo.pop_back();
        for (const GameObject* c : g->children())
            if (c->activeSelf()) todo.push_back(c);
        const auto* r = g->getComponent<MeshRenderer>();
        if (!r || !r->visible || !r->mesh) continue;
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{i & 1 ? r->mesh->boundsMax.x : r->mesh->boundsMin.x,
                                 i & 2 ? r->mesh->boundsMax.y : r->mesh->boundsMin.y,
                                 i & 4 ? r->mesh->boundsMax.z : r->mesh->boundsMin.z};
            // Measured in this object's own space, so the box does not depend on the offset set in
            // the last frame.
            const Vector3 p = own.inverseTransformPoint(g->transform().transformPoint(corner));
            min = any ? Vector3{std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)} : p;
            max = any ? Vector3{std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)} : p;
            any = true;
        }
    }
    return any;
}

Rect HeldBowPlace::neighbourhood(float w, float h) const {
    // Without a crosshair the screen's centre point is kept clear instead.
    if (!crosshair) return {w / 2, h / 2, 0, 0};
    const Rect c = UiSystem::screenRectOf(*crosshair, w, h);
    // The margin is a share of the crosshair's size on each side: a clearance of 0.5 makes a 100
    // pixel width 200.
    const float mx = c.w * clearance, my = c.h * clearance;
    return {c.x - mx, c.y - my, c.w + 2 * mx, c.h + 2 * my};
}

void HeldBowPlace::lateUpdate() {
    Camera* cam = bowCamera.get();
    Transform* held = transform().parent();
    const Screen& screen = input().screen();
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (!cam || !held || w <= 0 || h <= 0) return;
    const Transform& ct = cam->transform();
    // Uses the parent's distance along the view, because this object's own position is what the
    // method is about to set.
    const float depth = Vector3::dot(held->position() - ct.position(), ct.forward());
    if (depth <= 0) return;
    const float tanY = std::tan(cam->fieldOfView * 0.5f * 3.1415927f / 180), aspect = w / h;

    float pitch = ct.eulerAngles().x;
    // Brings the angle to -180 to 180, so looking up gives a negative pitch and t stays 0; 35
    // degrees down gives t = 0.5, halfway between the two places.
    if (pitch > 180) pitch -= 360;
    const float t = std::clamp(pitch / 70, 0.0f, 1.0f);
    const Vector2 place{levelPlace.x + (downPlace.x - levelPlace.x) * t, levelPlace.y + (downPlace.y - levelPlace.y) * t};
    Vector3 offset{place.x * depth * tanY * aspect, place.y * depth * tanY, 0};

    Vector3 boxMin, boxMax;
    if (!shownBox(boxMin, boxMax)) return;
    // Screen pixels to units at the box's far side: a shift by this much moves every corner at
    // least as far on the screen; at its near side, at most as far.
    const float far = depth + boxMax.z, near = std::max(0.1f, depth + boxMin.z);
    const float unitsPerPixelX = far * tanY * aspect / (w / 2), unitsPerPixelY = far * tanY / (h / 2);
    const float nearPerPixelX = near * tanY * aspect / (w / 2), nearPerPixelY = near * tanY / (h / 2);
    const Rect keep = neighbourhood(w, h);
    Rect r = heldBoxOnScreen(boxMin, boxMax, offset, depth, tanY, w, h);
    if (overlap(r, keep)) {
        // The extra pixel carries the box past the edge: with the neighbourhood ending at 600 and
        // the box starting at 500, aside is 101.
        const float aside = keep.x + keep.w - r.x + 1, below = keep.y + keep.h - r.y + 1;
        if (r.x + r.w + aside <= w) offset.x += aside * unitsPerPixelX;   // room on the right
        else offset.y -= below * unitsPerPixelY;                          // a narrow screen: lower
        // The shift was scaled for the far side, so nearer corners moved further than asked; the
        // checks below need the real rectangle.
        r = heldBoxOnScreen(boxMin, boxMax, offset, depth, tanY, w, h);
    }
    // In view as far as the crosshair's neighbourhood allows: back up from the bottom edge and in
    // from the right one, never into the neighbourhood.
    const float overBottom = r.y + r.h - h, roomAbove = r.y - (keep.y + keep.h);
    // With 50 pixels over the edge and 30 free, it asks for 30 and leaves the rest out of view.
    if (overBottom > 0 && roomAbove > 0) offset.y += std::min(overBottom, roomAbove) * nearPerPixelY;
    const float overRight = r.x + r.w - w, roomLeft = r.x - (keep.x + keep.w);
    if (overRight > 0 && roomLeft > 0) offset.x -= std::min(overRight, roomLeft) * nearPerPixelX;
    transform().setLocalPosition(offset);
}

void HeldBowPlace::inspect(Inspector& in) {
    in.field("clearance", clearance);
}

}  // namespace bk
