// Every screen of the game laid out at the sizes players hold it: phones upright and on their side,
// a tablet, desktop windows. A walk through one game and a second one (start, store, how to play,
// options, credits, a round with both special arrows, pause, end of round, the wheel with and without an
// advert, the advert card, the end screen) stops at each screen and checks, at every size, that
// what is shown stays in the window's safe area, that no two shown elements overlap unless one
// holds the other or the pair is meant to, and on phones that every touch target is at least
// 44 page pixels and 8 from the next.
//
// Sizes are taken as the browser's CSS pixels at a device pixel ratio of 1. The canvas scales with
// the drawable size, so an element's size in CSS pixels is the same at any ratio: a phone at ratio 3
// (1170x2532 for 390x844) lays out the same page pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/castle/CastleHealth.h"
#include "game/enemies/Health.h"
#include "game/flow/spinner.h"
#include "game/scenery/UITextEffect.h"
#include "platform/ads/OfflineAds.h"
#include "platform/scene/Scene.h"
#include "platform/script/ObjectFields.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Ui.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

struct ScreenSize {
    int w, h;
    bool phone;
    SafeInsets insets{};
};

// The safe areas are those of a notched phone: the notch and the home bar upright, the notch at one
// side and the home bar below on its side (page pixels).
const ScreenSize kSizes[] = {
    {360, 640, true},   {390, 844, true},   {412, 915, true},    {768, 1024, false},  {844, 390, true},
    {915, 412, true},   {1280, 720, false}, {1920, 1080, false}, {2400, 1080, false},
    {390, 844, true, {0, 47, 0, 34}},       {844, 390, true, {47, 0, 47, 21}},
};

constexpr float kMinTarget = 44, kMinGap = 8;   // page pixels
constexpr float kSlack = 0.5f;                  // rounding of the layout

/// Pairs of shown elements that are meant to overlap (paths from the root, "X/*" for everything
/// below X; an element and what it holds, such as a label on its button or a card's icon, always may).
const std::pair<const char*, const char*> kIntended[] = {
    // The crosshair marks the middle of the view, over whatever is there.
    {"Canvas/Crosshair", "*"},
    // The marker towards enemies out of view: its pointer rides the rim of its icon.
    {"Canvas/EnemyMarker/Marker/Icon", "Canvas/EnemyMarker/Marker/Pointer"},
    // The edge markers of a hit and of the enemies out of view ride the rim of the screen towards
    // the attacker, over whatever lies there for the moment (they must still stay on the screen).
    {"Canvas/AttackMarkers/*", "*"},
    {"Canvas/EnemyMarker/*", "*"},
    // The prizes ride their sectors: their boxes are wider than their few letters.
    {"Screens/SpinScreen/WheelLabels/*", "Screens/SpinScreen/WheelLabels/*"},
};

struct Shown {
    GameObject* g;
    std::string path;
    Rect r;
    bool target;   ///< a button or a slider
};

bool intended(const Shown& a, const Shown& b) {
    for (auto [x, y] : kIntended) {
        auto is = [](const Shown& s, const std::string& p) {
            if (p == "*" || s.path == p) return true;
            return p.size() > 2 && p.compare(p.size() - 2, 2, "/*") == 0 && s.path.rfind(p.substr(0, p.size() - 1), 0) == 0;
        };
        if ((is(a, x) && is(b, y)) || (is(a, y) && is(b, x))) return true;
    }
    return false;
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool holds(const GameObject& outer, const GameObject& inner) {
    for (const GameObject* p = inner.parent(); p; p = p->parent())
        if (p == &outer) return true;
    return false;
}

std::string describe(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return s.str();
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.engine.setAds(&ads);
        w.settings.setInt(OfflineAds::kReadyKey, 0);   // the first game's wheel finds no advert
        w.settings.setInt("coins", 5000);              // the store shows bows to buy and too dear
        w.gyroAbsent();                                // the notice that the view cannot be aimed
        walkSize();
        w.buildCastle();
        w.frames(2);
    }
    GameObject* find(const std::string& path) { return w.scene().findPath(path); }
    bool active(const std::string& path) { return find(path) && find(path)->activeInHierarchy(); }
    void press(const std::string& path) {
        ASSERT_TRUE(active(path)) << path << " is not shown";
        ASSERT_TRUE(w.press(path)) << path;
    }
    /// The walk's presses land at a portrait phone's size.
    void walkSize() {
        w.input().screen().width = 390;
        w.input().screen().height = 844;
        w.input().screen().safeInsets = {};
    }

    /// What a player sees, in drawing order: elements drawn under a full-screen backdrop (a
    /// dimmed pause, the store's shade) are hidden by it and left out.
    std::vector<Shown> shownElements(const ScreenSize& s) {
        std::vector<GameObject*> canvases;
        for (GameObject* r : w.scene().roots())
            if (r->activeSelf() && !r->isDestroyed() && r->getComponent<Canvas>()) canvases.push_back(r);
        std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
            return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
        });
        std::vector<Shown> out;
        const float sw = static_cast<float>(s.w), sh = static_cast<float>(s.h);
        // A scroll area shows only what lies within it; what is scrolled out of it is not seen.
        std::function<void(GameObject&, Rect)> walk = [&](GameObject& g, Rect clip) {
            if (g.isDestroyed() || !g.activeSelf()) return;
            // Floating texts drift away from their counters within a second; they are placed apart
            // by their own rules.
            if (g.getComponent<UITextEffect>()) return;
            if (g.getComponent<RectTransform>()) {
                const Rect r = intersect(UiSystem::screenRectOf(g, sw, sh), clip);
                const Text* text = g.getComponent<Text>();
                const Image* image = g.getComponent<Image>();
                const Button* button = g.getComponent<Button>();
                const Slider* slider = g.getComponent<Slider>();
                bool target = (button && button->enabled()) || (slider && slider->enabled());
                bool seen = target || (text && text->enabled() && !text->text.empty() && text->color.a > 0.05f) ||
                            (image && image->enabled() && image->color.a > 0.05f);
                bool wholeScreen = r.x <= kSlack && r.y <= kSlack && r.x + r.w >= sw - kSlack && r.y + r.h >= sh - kSlack;
                if (wholeScreen && seen) {
                    if (target || (image && image->color.a >= 0.3f)) out.clear();   // covers what is below
                } else if (seen && r.w > 0 && r.h > 0) {
                    out.push_back({&g, objectPath(g), r, target});
                }
            }
            if (g.getComponent<ScrollArea>()) clip = intersect(clip, UiSystem::screenRectOf(g, sw, sh));
            for (GameObject* c : g.children()) walk(*c, clip);
        };
        for (GameObject* c : canvases) walk(*c, Rect{0, 0, sw, sh});
        return out;
    }

    /// Checks the screen shown now at every size; returns the faults found.
    std::vector<std::string> faults(const std::string& screen) {
        std::vector<std::string> found;
        for (const ScreenSize& s : kSizes) {
            Screen& scr = w.input().screen();
            scr.width = s.w;
            scr.height = s.h;
            scr.safeInsets = s.insets;
            // Edge markers and the wheel's prizes are placed by their behaviours for the screen
            // of the frame: one frame at this size.
            w.frame();
            std::ostringstream at;
            at << screen << " at " << s.w << "x" << s.h << (s.insets.top + s.insets.left + s.insets.bottom > 0 ? " (notched)" : "")
               << ": ";
            const Rect safe = UiSystem::safeRectOf(s.insets, static_cast<float>(s.w), static_cast<float>(s.h));
            std::vector<Shown> shown = shownElements(s);
            for (size_t i = 0; i < shown.size(); ++i) {
                const Shown& a = shown[i];
                if (a.r.x < safe.x - kSlack || a.r.y < safe.y - kSlack || a.r.x + a.r.w > safe.x + safe.w + kSlack ||
                    a.r.y + a.r.h > safe.y + safe.h + kSlack)
                    found.push_back(at.str() + a.path + " leaves the " + (s.insets.top + s.insets.left > 0 ? "safe area " : "window ") +
                                    describe(a.r));
                if (s.phone && a.target && (a.r.w < kMinTarget - kSlack || a.r.h < kMinTarget - kSlack))
                    found.push_back(at.str() + a.path + " is too small to touch " + describe(a.r));
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    const Shown& b = shown[j];
                    if (holds(*a.g, *b.g) || holds(*b.g, *a.g) || intended(a, b)) continue;
                    const float gapX = std::max(b.r.x - (a.r.x + a.r.w), a.r.x - (b.r.x + b.r.w));
                    const float gapY = std::max(b.r.y - (a.r.y + a.r.h), a.r.y - (b.r.y + b.r.h));
                    if (gapX < -kSlack && gapY < -kSlack)
                        found.push_back(at.str() + a.path + " " + describe(a.r) + " overlaps " + b.path + " " + describe(b.r));
                    else if (s.phone && a.target && b.target && std::max(gapX, gapY) < kMinGap - kSlack)
                        found.push_back(at.str() + a.path + " is " + std::to_string(std::max(gapX, gapY)) + " from " + b.path);
                }
            }
        }
        walkSize();
        return found;
    }
    void check(const std::string& screen) {
        std::vector<std::string> found = faults(screen);
        std::string all;
        for (auto& f : found) all += "\n  " + f;
        EXPECT_TRUE(found.empty()) << found.size() << " layout faults:" << all;
    }
    void killAll() {
        for (GameObject* e : w.scene().findGameObjectsWithTag("Enemy"))
            if (auto* h = e->getComponent<Health>(); h && h->health > 0) h->damage(1000);
    }
    /// Gives up the round from the pause panel and waits for the wheel.
    void loseTheGame() {
        press("Canvas/PauseControls/PauseButton");
        press("Canvas/PausePanel/Box/QuitButton");
        ASSERT_TRUE(w.runUntil([&] { return active("Screens/SpinScreen"); }, 8));
        w.frames(2);
    }
    void spinUntilStopped() {
        press("Screens/SpinScreen/SpinButton");
        auto* wheel = find("Screens/SpinScreen/WheelStage/Wheel")->getComponent<spinner>();
        ASSERT_TRUE(w.runUntil([&] { return !test::fieldOf<bool>(*wheel, "spin"); }, 8));
        w.frames(2);
    }

    test::TestWorld w;
    OfflineAds ads;
};

TEST_F(LayoutTest, EveryScreenFitsEverySize) {
    check("start screen");
    press("StartMenu/StartScreen/StoreButton");
    w.frames(2);
    check("store");
    press("Screens/Store/BackButton");
    press("StartMenu/StartScreen/HowToPlayButton");
    check("how to play");
    press("Screens/HowToPlay/BackButton");
    press("StartMenu/StartScreen/OptionsButton");
    check("options");
    press("Canvas/OptionsPanel/CreditsButton");
    check("credits");
    press("Canvas/CreditsPanel/BackButton");
    press("Canvas/OptionsPanel/BackButton");

    ASSERT_TRUE(w.startGame());
    w.seconds(1);
    check("round 1");
    killAll();
    ASSERT_TRUE(w.runUntil([&] { return active("Canvas/EndOfRound"); }, 4));
    w.frames(2);
    check("end of round");
    press("Canvas/EndOfRound/FireArrowPurchase");
    press("Canvas/EndOfRound/OilArrowPurchase");
    press("Canvas/EndOfRound/NextRound");
    w.seconds(1);
    find("Tower")->getComponent<CastleHealth>()->Damage(10);   // the tower's bar shows from the first hit
    w.frames(2);
    ASSERT_TRUE(active("Canvas/FireArrowButton") && active("Canvas/OilArrowButton"));
    ASSERT_TRUE(active("Canvas/TowerHealth") && active("Canvas/NoGyroscope"));
    check("round 2 with both special arrows");
    press("Canvas/PauseControls/PauseButton");
    check("pause");
    press("Canvas/PausePanel/Box/ResumeButton");

    loseTheGame();
    check("wheel");
    spinUntilStopped();
    check("wheel without an advert");
    press("Screens/SpinScreen/SkipButton");
    w.frames(2);
    check("end screen");
    press("Screens/EndScreen/MainMenuButton");
    w.frames(2);

    w.settings.setInt(OfflineAds::kReadyKey, 1);
    ASSERT_TRUE(w.startGame());
    w.seconds(1);
    loseTheGame();
    spinUntilStopped();
    check("wheel with an advert ready");
    press("Screens/SpinScreen/SpinButton");
    w.frames(2);
    ASSERT_TRUE(active("AdCard"));
    check("advert card");
}

}  // namespace
}  // namespace bk
