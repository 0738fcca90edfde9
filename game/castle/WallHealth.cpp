/*
 * Keeps a wall section's health and shows it as a bar, swaps the model on an upgrade and leaves
 * rubble when the section falls. Damage lowers the health and reddens the bar; the collapse waits
 * for the next update, which switches the section's object off. An inactive section no longer
 * updates, so a caller repairing it has to activate it as well as call reset. The bar holds a copy
 * of the health, so setBar must follow a change to it.
 */
#include "game/castle/WallHealth.h"

#include "game/castle/WallRules.h"
#include "platform/audio/Audio.h"
#include "platform/core/Saturating.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

namespace {

// The switch is on the bar's parent, so whatever else hangs under that parent is shown and hidden
// with it.
void showBar(const Ref<GameObject>& bar, bool shown) {
    if (bar && bar->parent()) bar->parent()->setActive(shown);
}


bool isActive(const Ref<GameObject>& g) { return g && g->activeSelf(); }

}  // namespace

MeshRenderer* WallHealth::barRenderer() {
    GameObject* bar = healthBar.get();
    return bar ? bar->getComponent(barRenderer_) : nullptr;
}

void WallHealth::setBarColor(Color c) {
    if (MeshRenderer* r = barRenderer()) r->material().color = c;
}

void WallHealth::setBar() {
    if (!healthBar) return;
    Transform& t = healthBar->transform();
    const Vector3 s = t.localScale();
    t.setLocalScale({health, s.y, 0});
}

void WallHealth::Damage(float d) {
    health -= d;
    setBar();
    setBarColor(Color::red());
}

void WallHealth::clearRubble() {
    if (GameObject* r = rubble_.get()) scene().destroy(r);
    rubble_ = nullptr;
}

void WallHealth::reset() {
    // A repaired section stands where its rubble lay.
    clearRubble();
    // At level 2 this is 2 × 25 = 50.
    health = wallFullHealth(upgrade);
    setBar();
    showBar(healthBar, true);
    setBarColor(Color::green());
}

void WallHealth::gameReset() {
    clearRubble();
    upgrade = 1;
    health = 25;
    setActive(wall1, true);
    setActive(wall2, false);
    setActive(wall3, false);
    setActive(wall4, false);
    // A new game starts without the level-4 ground, which nothing else would hide again.
    setActive(stoneGround, false);
    setBar();
    showBar(healthBar, true);
    setBarColor(Color::green());
}

void WallHealth::UpgradeWall() {
    const int from = upgrade;
    upgrade = addSat(from, 1);
    // Takes the level before the raise: from 1 gives model 2 and health 50; from 4 gives 0, so
    // models and health stay as they are.
    const int model = wallModelAfterUpgrade(from);
    if (model != 0) {
        setActive(wall1, model == 1);
        setActive(wall2, model == 2);
        setActive(wall3, model == 3);
        setActive(wall4, model == 4);
        if (model == 4) setActive(stoneGround, true);
        health = wallFullHealth(model);
    }
    showBar(healthBar, true);
    setBar();
}

void WallHealth::update() {
    if (health <= 0) {
        showBar(healthBar, false);
        // Rubble goes by the model that is showing, not by the level, so a section at level 6
        // still leaves the fourth entry. A missing or unset entry leaves no new rubble.
        auto leave = [this](const Ref<GameObject>& model, size_t entry) {
            if (entry >= DestroyedWalls.size() || !DestroyedWalls[entry].valid()) return;
            const Transform& t = model->transform();
            // A new collapse replaces whatever is left of an earlier one.
            clearRubble();
            rubble_ = scene().instantiate(DestroyedWalls[entry], t.position(), t.rotation());
        };
        if (isActive(wall1)) leave(wall1, 0);
        else if (isActive(wall2)) leave(wall2, 1);
        if (isActive(wall3)) leave(wall3, 2);
        if (isActive(wall4)) leave(wall4, 3);
        if (sound) sound->play();
        // Ends the updates, so the collapse runs once and not every frame while the health stays
        // at or below zero.
        gameObject().setActive(false);
        return;
    }
    MeshRenderer* bar = barRenderer();
    // The bar's colour is itself the state of the fade, so a hit during it starts again from red.
    // Without a bar, green skips the fade.
    const Color c = bar ? bar->material().color : Color::green();
    if (!(c == Color::green())) setBarColor(barFade(c, time().deltaTime()));
}

void WallHealth::inspect(Inspector& in) {
    in.field("health", health);
    in.field("upgrade", upgrade);
    in.field("wall1", wall1);
    in.field("wall2", wall2);
    in.field("wall3", wall3);
    in.field("wall4", wall4);
    in.field("stoneGround", stoneGround);
    in.field("healthBar", healthBar);
    in.op("Damage", &WallHealth::Damage, this);
    in.op("reset", &WallHealth::reset, this);
    in.op("gameReset", &WallHealth::gameReset, this);
    in.op("UpgradeWall", &WallHealth::UpgradeWall, this);
}

}  // namespace bk
