#include "content/QualitySelector.h"

#include "content/CastleScene.h"
#include "content/MenuParts.h"
#include "game/settings/Quality.h"
#include "game/settings/QualityControll.h"
#include "game/settings/QualityRules.h"
#include "game/settings/StoredKeys.h"
#include "platform/scene/QualitySettings.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {

/// Medium: the level whose expensive settings a fresh start keeps.
constexpr int kFreshStartExpensiveLevel = 2;

}  // namespace

void buildQualitySelector(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    // The player's choice holds from launch. Without one the game starts at Ultra with the
    // expensive settings (multisampling, shading) of Medium, the richest level without them: the
    // watchdog steps a slow machine down without expensive changes, and no level could hold 60
    // frames a second on a software renderer under Ultra's multisampling.
    QualitySettings& level = engine.services().quality;
    if (Settings* s = engine.services().settings; s && s->hasKey(key::kQuality)) {
        level.setLevel(qualityLevelOf(s->getInt(key::kQuality)), true);
    } else {
        level.setLevel(kFreshStartExpensiveLevel, true);
        level.setLevel(5, false);
    }
    scene.createObject("QualityControll").addComponent<QualityControll>();

    GameObject* panel = refs.options.get();
    if (!panel) return;
    // Below the music volume; the buttons greyed at the end of the levels.
    GameObject& selector = menu::element(scene, "QualitySelector", *panel, {0.5f, 1}, {760, 230}, {-420, -430});
    selector.getComponent<RectTransform>()->inPortrait({0.5f, 1}, {760, 230}, {0, -420});
    menu::text(scene, "QualityTitle", selector, "Graphics quality", 48, {0.5f, 1}, {760, 70}, {0, 0});
    GameObject& row = menu::element(scene, "QualityRow", selector, {0.5f, 0}, {760, 150}, {0, 0});
    Text& current = menu::text(scene, "CurrentQuality", row, qualityName(5), 60, {0.5f, 0.5f}, {400, 150});
    current.color = menu::kGold;
    auto& quality = selector.addComponent<Quality>();
    quality.CurrentQualityText = &current.gameObject();
    quality.downButton = &menu::button(scene, "QualityDownButton", row, "<", {0.5f, 0.5f}, {150, 150}, {-300, 0},
                                       menu::call(quality, &Quality::QualityDown), 72);
    quality.upButton = &menu::button(scene, "QualityUpButton", row, ">", {0.5f, 0.5f}, {150, 150}, {300, 0},
                                     menu::call(quality, &Quality::QualityUp), 72);
}

}  // namespace bk
