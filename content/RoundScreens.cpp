// The rounds in the scene: the round controller, the end of a round on the main camera, the
// end-of-round screen with its seven purchases and the next-round button, and the play screen's
// counters with their floating texts.
#include <string>

#include "content/CastleScene.h"
#include "content/Sounds.h"
#include "game/audio/ButonPressAudio.h"
#include "game/castle/PurchaseButton.h"
#include "game/castle/UpgradeText.h"
#include "game/castle/Upgrades.h"
#include "game/rounds/CoinsDisplay.h"
#include "game/rounds/DisplayMoney.h"
#include "game/rounds/HighScore.h"
#include "game/rounds/RoundOver.h"
#include "game/rounds/SpawnController.h"
#include "game/scenery/UITextEffect.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {

const Color kWood{0.42f, 0.27f, 0.14f, 0.95f};
const Color kGreenWood{0.2f, 0.45f, 0.18f, 0.95f};

/// The floating text: a "+11" or "-5" beside its counter, drifting up as it fades. It starts
/// clear of the counter's edge by more than its sideways drift (up to 30 a second for its second).
Template floatingTextTemplate() {
    return {"FloatingText", [](GameObject& g) {
                auto& rt = g.addComponent<RectTransform>().place({1, 0.5f}, {170, 70}, {36, 0});
                rt.pivot = {0, 0.5f};
                auto& t = g.addComponent<Text>();
                t.fontSize = 52;
                t.align = TextAlign::Left;
                g.addComponent<UITextEffect>();
            }};
}

Text& label(Scene& scene, GameObject& parent, const char* name, const std::string& text, Vector2 anchor, Vector2 size,
            Vector2 offset, int fontSize, TextAlign align = TextAlign::Center) {
    GameObject& g = scene.createObject(name, &parent);
    g.addComponent<RectTransform>().place(anchor, size, offset);
    auto& t = g.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.align = align;
    return t;
}

/// A wooden button with a label; the label's object carries `labelName` (price labels are found by it).
GameObject& button(Scene& scene, GameObject& parent, const char* name, const char* labelName, const std::string& text,
                   Vector2 offset, Color color, Ref<ButonPressAudio> click) {
    GameObject& b = scene.createObject(name, &parent);
    b.addComponent<RectTransform>().place({0.5f, 0.5f}, {400, 130}, offset);
    auto& img = b.addComponent<Image>();
    img.color = color;
    img.cornerRadius = 22;
    b.addComponent<Button>().addListener([click] {
        if (click) click->WoodButtonPress();
    });
    GameObject& l = scene.createObject(labelName, &b);
    l.addComponent<RectTransform>().stretch(8);
    auto& t = l.addComponent<Text>();
    t.text = text;
    t.fontSize = 46;
    return b;
}

struct PurchaseSpec {
    const char* button;
    const char* label;      ///< "Strength", "FireRate" and "UpgradeWall" carry UpgradeText
    const char* text;       ///< the label until UpgradeText writes it, or for good
    Purchase purchase;
    void (Upgrades::*buy)();
};

const PurchaseSpec kPurchases[7] = {
    {"StrengthButton", "Strength", "Range: $5", Purchase::Strength, &Upgrades::upgradeStrength},
    {"FireRateButton", "FireRate", "FireRate: $5", Purchase::FireRate, &Upgrades::upgradeFireRate},
    {"UpgradeWallButton", "UpgradeWall", "UpgradeWall: $20", Purchase::UpgradeWall, &Upgrades::upgradeWall},
    {"RepairWallsButton", "Label", "Repair Walls: $10", Purchase::RepairWalls, &Upgrades::repairWalls},
    {"RepairTowerButton", "Label", "Repair Tower: $12", Purchase::RepairTower, &Upgrades::repairTower},
    {"FireArrowPurchase", "Label", "Fire Arrow: $2", Purchase::FireArrow, &Upgrades::BuyFireArrow},
    {"OilArrowPurchase", "Label", "Oil Arrow: $7", Purchase::OilArrow, &Upgrades::BuyOilArrow},
};

/// On its side, three columns of three rows below the title, between the special-arrow buttons
/// in the bottom corners; the next-round button ends the short last row. Upright, two columns of
/// four rows. Buttons stand well apart (a finger that misses one must not buy the next).
Vector2 gridPlace(int i) {
    if (i < 6) return {-430.0f + 430.0f * static_cast<float>(i % 3), 125.0f - 170.0f * static_cast<float>(i / 3)};
    return {i == 6 ? -215.0f : 215.0f, -215.0f};
}
Vector2 gridPlacePortrait(int i) { return {i % 2 == 0 ? -225.0f : 225.0f, 200.0f - 180.0f * static_cast<float>(i / 2)}; }

void buildCounters(Scene& scene, CastleRefs& refs) {
    GameObject& canvas = *refs.canvas;
    // On its side: gold and coins in the top corners, the high score between them, all above the
    // tower bar. Upright the top corners are narrow: the pause button takes the left one, gold
    // and coins stand one above the other beside it and the high score in the right corner.
    GameObject& money = label(scene, canvas, "Money", "Gold: 0", {0, 1}, {420, 64}, {40, -40}, 54, TextAlign::Left).gameObject();
    money.getComponent<RectTransform>()->inPortrait({0, 1}, {360, 64}, {200, -30});
    money.addComponent<DisplayMoney>().cam = refs.mainCamera;
    refs.moneyCounter = &money;
    GameObject& coins = label(scene, canvas, "Coins", "Coins: 0", {1, 1}, {420, 64}, {-40, -40}, 54, TextAlign::Right).gameObject();
    coins.getComponent<RectTransform>()->inPortrait({0, 1}, {360, 64}, {200, -104});
    coins.addComponent<CoinsDisplay>();
    GameObject& high = label(scene, canvas, "HighScore", "High Score: Round 0", {0.5f, 1}, {540, 56}, {0, -44}, 44).gameObject();
    high.getComponent<RectTransform>()->inPortrait({1, 1}, {360, 56}, {-30, -40});
    high.addComponent<HighScore>();
}

GameObject& buildEndOfRoundScreen(Scene& scene, CastleRefs& refs, SpawnController& controller) {
    GameObject& canvas = *refs.canvas;
    // Below the tower bar and between the special-arrow buttons; the counters stay in view.
    GameObject& panel = scene.createObject("EndOfRound", &canvas);
    panel.addComponent<RectTransform>().place({0.5f, 0.5f}, {1300, 660}, {0, -85}).inPortrait({0.5f, 0.5f}, {940, 900});
    auto& bg = panel.addComponent<Image>();
    bg.color = {0.12f, 0.09f, 0.07f, 0.9f};
    bg.cornerRadius = 28;
    Text& title = label(scene, panel, "EndOfRoundText", "End Of Round", {0.5f, 1}, {900, 100}, {0, -20}, 84);
    title.gameObject().getComponent<RectTransform>()->inPortrait({0.5f, 1}, {860, 120}, {0, -30});
    title.font = FontFace::Title;

    Ref<ButonPressAudio> click = refs.buttonClick ? refs.buttonClick->getComponent<ButonPressAudio>() : nullptr;
    Ref<Upgrades> upgrades = refs.mainCamera->getComponent<Upgrades>();
    for (int i = 0; i < 7; ++i) {
        const PurchaseSpec& p = kPurchases[i];
        GameObject& b = button(scene, panel, p.button, p.label, p.text, gridPlace(i), kWood, click);
        b.getComponent<RectTransform>()->inPortrait({0.5f, 0.5f}, {420, 140}, gridPlacePortrait(i));
        auto buy = p.buy;
        b.getComponent<Button>()->addListener([upgrades, buy] {
            if (upgrades) (upgrades.get()->*buy)();
        });
        auto& check = b.addComponent<PurchaseButton>();
        check.cam = refs.mainCamera;
        check.purchase = p.purchase;
        if (std::string(p.label) != "Label") b.child(0)->addComponent<UpgradeText>().cam = refs.mainCamera;
    }
    GameObject& next = button(scene, panel, "NextRound", "Label", "Next Round", gridPlace(7), kGreenWood, click);
    next.getComponent<RectTransform>()->inPortrait({0.5f, 0.5f}, {420, 140}, gridPlacePortrait(7));
    Ref<SpawnController> sc = &controller;
    next.getComponent<Button>()->addListener([sc] {
        if (sc) sc->NewRound();
    });
    panel.setActive(false);
    return panel;
}

}  // namespace

void buildRoundScreens(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    Log& log = engine.log();
    if (!refs.canvas || !refs.mainCamera) return;
    buildCounters(scene, refs);

    // The round controller on an object of its own, inactive until a game starts.
    GameObject& spawner = scene.createObject("Spawner");
    auto& sc = spawner.addComponent<SpawnController>();
    for (auto& s : refs.spawns) sc.spawns.push_back(s);
    sc.music = refs.music;
    sc.warTrumpet = soundClip("war_trumpet", log);
    for (auto& b : refs.wallBars) sc.healthBars.push_back(b);
    sc.crossHair = refs.crosshair;
    sc.firearrowButton = refs.fireArrowButton;
    sc.oilarrowButton = refs.oilArrowButton;
    spawner.setActive(false);
    refs.spawner = &spawner;

    GameObject& screen = buildEndOfRoundScreen(scene, refs, sc);
    sc.EndOfRoundUI = &screen;
    refs.endOfRound = &screen;

    GameObject& cam = *refs.mainCamera;
    auto& up = *cam.getComponent<Upgrades>();
    for (auto& w : refs.walls) up.walls.push_back(w);
    up.UITextEffect = floatingTextTemplate();
    up.moneyObj = refs.moneyCounter;
    up.tower = refs.tower;
    up.firearrowButton = refs.fireArrowButton;
    up.oilarrowButton = refs.oilArrowButton;

    auto& ro = cam.addComponent<RoundOver>();
    ro.EndOfRoundUI = &screen;
    ro.EndOfRoundText = screen.find("EndOfRoundText");
    ro.SpawnController = &spawner;
    ro.Music = refs.music;
    ro.Crosshair = refs.crosshair;
    ro.firearrowButton = refs.fireArrowButton;
    ro.oilarrowButton = refs.oilArrowButton;
    ro.setEnabled(false);   // the game start enables it
}

}  // namespace bk
