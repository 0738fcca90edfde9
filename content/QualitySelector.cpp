#include "content/QualitySelector.h"

#include <functional>

#include "content/CastleScene.h"
#include "game/audio/ButonPressAudio.h"
#include "game/settings/Quality.h"
#include "game/settings/QualityControll.h"
#include "game/settings/QualityRules.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {

/// Medium: the level whose expensive settings a fresh start keeps.
constexpr int kFreshStartExpensiveLevel = 2;

Text& label(Scene& scene, const char* name, GameObject& parent, const char* s, int size, Vector2 box, Vector2 at) {
    GameObject& g = scene.createObject(name, &parent);
    g.addComponent<RectTransform>().place({0.5f, 0.5f}, box, at);
    auto& t = g.addComponent<Text>();
    t.text = s;
    t.fontSize = size;
    return t;
}

void stepButton(Scene& scene, GameObject& parent, const char* name, const char* arrow, float x,
                std::function<void()> onPress) {
    GameObject& b = scene.createObject(name, &parent);
    b.addComponent<RectTransform>().place({0.5f, 0.5f}, {130, 110}, {x, 0});
    auto& img = b.addComponent<Image>();
    img.color = {0.55f, 0.33f, 0.16f, 1};
    img.cornerRadius = 18;
    auto& button = b.addComponent<Button>();
    button.addListener(std::move(onPress));
    if (GameObject* click = scene.find("ButtonClick"))
        if (auto* audio = click->getComponent<ButonPressAudio>()) {
            Ref<ButonPressAudio> ref(audio);
            button.addListener([ref] {
                if (ref) ref->WoodButtonPress();
            });
        }
    label(scene, "Label", b, arrow, 72, {130, 110}, {0, 4}).font = FontFace::Title;
}

}  // namespace

void buildQualitySelector(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    // The player's choice holds from launch. Without one the game starts at Ultra with the
    // expensive settings (multisampling, shading) of Medium, the richest level without them: the
    // watchdog steps a slow machine down without expensive changes, and no level could hold 60
    // frames a second on a software renderer under Ultra's multisampling.
    QualitySettings& level = engine.services().quality;
    if (Settings* s = engine.services().settings; s && s->hasKey("Quality")) {
        level.setLevel(qualityLevelOf(s->getInt("Quality")), true);
    } else {
        level.setLevel(kFreshStartExpensiveLevel, true);
        level.setLevel(5, false);
    }
    scene.createObject("QualityControll").addComponent<QualityControll>();

    GameObject* panel = refs.canvas ? refs.canvas->find("OptionsPanel") : nullptr;
    if (!panel) return;
    GameObject& selector = scene.createObject("QualitySelector", panel);
    selector.addComponent<RectTransform>().place({0.5f, 0.5f}, {760, 220}, {0, -100});
    label(scene, "QualityTitle", selector, "Graphics quality", 48, {760, 80}, {0, 60});
    GameObject& row = scene.createObject("QualityRow", &selector);
    row.addComponent<RectTransform>().place({0.5f, 0.5f}, {760, 110}, {0, -50});
    Text& current = label(scene, "CurrentQuality", row, qualityName(5), 60, {440, 110}, {0, 0});
    current.color = {1.0f, 0.85f, 0.35f, 1};
    auto& quality = selector.addComponent<Quality>();
    quality.CurrentQualityText = &current.gameObject();
    Ref<Quality> q(&quality);
    stepButton(scene, row, "QualityDownButton", "<", -300, [q] {
        if (q) q->QualityDown();
    });
    stepButton(scene, row, "QualityUpButton", ">", 300, [q] {
        if (q) q->QualityUp();
    });
}

}  // namespace bk
