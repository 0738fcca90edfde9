/*
 * Puts two full-screen layers on the play canvas, one for hits on the castle and one for the next
 * enemy. The first pairs each wall section and the tower with a marker of its own in
 * AttackMarkers::watches. The second is then filled from the first: EnemyMarker takes over its
 * markers as things to give way to, and its list of buttons to keep clear of. The hit layer must
 * therefore be complete before the enemy layer is wired.
 */
#include "content/AttackMarkersHud.h"

#include "content/CastleScene.h"
#include "game/rounds/AttackMarkers.h"
#include "game/rounds/EnemyMarker.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"

namespace bk {

void buildAttackMarkers(Scene& scene, CastleRefs& refs) {
    if (!refs.canvas) return;
    GameObject& hud = scene.createObject("AttackMarkers", refs.canvas.get());
    hud.addComponent<RectTransform>().stretch();
    auto& markers = hud.addComponent<AttackMarkers>();
    auto marker = [&](const char* name, const char* sprite) -> GameObject& {
        // A pulsing red disc with the white sign of what is hit.
        GameObject& m = scene.createObject(name, &hud);
        m.addComponent<RectTransform>().place({0.5f, 0.5f}, {140, 140});
        auto& disc = m.addComponent<Image>();
        disc.color = Color{0.85f, 0.1f, 0.06f, 1};
        // Half of the 140 side, which rounds the square into a full disc; change the two together.
        disc.cornerRadius = 70;
        disc.raycastTarget = false;
        GameObject& icon = scene.createObject("Icon", &m);
        icon.addComponent<RectTransform>().stretch(22);
        auto& img = icon.addComponent<Image>();
        img.sprite = sprite;
        img.raycastTarget = false;
        return m;
    };
    const char* names[4] = {"WallMarkerU", "WallMarkerD", "WallMarkerL", "WallMarkerR"};
    // The names follow the order of refs.walls: up, down, left, right. A section that is not set
    // gets neither a marker nor a watch.
    for (int i = 0; i < 4; ++i)
        if (refs.walls[i]) markers.watches.push_back({refs.walls[i], &marker(names[i], "broken_wall")});
    if (refs.tower) markers.watches.push_back({refs.tower, &marker("TowerMarker", "tower")});
    markers.keepClearOf = {refs.fireArrowButton, refs.oilArrowButton};

    // Where the next enemy comes from: a small amber disc, smaller than the hit markers,
    // with a dot on its rim towards the enemy, clear of the sign.
    GameObject& coming = scene.createObject("EnemyMarker", refs.canvas.get());
    coming.addComponent<RectTransform>().stretch();
    auto& towards = coming.addComponent<EnemyMarker>();
    // Unlike the watches above, empty refs are passed on too, so five targets are added whatever
    // exists.
    for (const Ref<GameObject>& w : refs.walls) towards.targets.push_back(w);
    towards.targets.push_back(refs.tower);
    for (const AttackMarkers::Watch& watch : markers.watches) towards.giveWayTo.push_back(watch.marker);
    towards.keepClearOf = markers.keepClearOf;
    GameObject& m = scene.createObject("Marker", &coming);
    m.addComponent<RectTransform>().place({0.5f, 0.5f}, {96, 96});
    auto& disc = m.addComponent<Image>();
    disc.color = Color{0.95f, 0.62f, 0.12f, 0.9f};
    disc.cornerRadius = 48;
    disc.raycastTarget = false;
    GameObject& icon = scene.createObject("Icon", &m);
    icon.addComponent<RectTransform>().stretch(22);
    auto& img = icon.addComponent<Image>();
    img.sprite = "mounted_knight";
    img.raycastTarget = false;
    // Created after the icon as its sibling, and placed at the disc's centre to begin with;
    // EnemyMarker gets hold of it through `pointer`.
    GameObject& dot = scene.createObject("Pointer", &m);
    dot.addComponent<RectTransform>().place({0.5f, 0.5f}, {26, 26});
    auto& dotImg = dot.addComponent<Image>();
    dotImg.color = Color{0.95f, 0.62f, 0.12f, 1};
    dotImg.cornerRadius = 13;
    dotImg.raycastTarget = false;
    towards.marker = &m;
    towards.pointer = &dot;
}

}  // namespace bk
