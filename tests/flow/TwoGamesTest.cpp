// Two whole games played through the real buttons, as a player would: start, shoot the enemies of
// round 1, buy on the end-of-round screen, next round, pause and give up, spin the prize wheel,
// watch the advert, skip, main menu, and a second game from round 1.
#include <gtest/gtest.h>

#include <cmath>

#include "game/audio/MusicPlayer.h"
#include "game/bow/Shoot.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/Upgrades.h"
#include "game/enemies/Navigate.h"
#include "game/flow/StartCamMovement.h"
#include "game/flow/WheelRules.h"
#include "game/flow/spinner.h"
#include "game/rounds/SpawnController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

using test::fieldOf;

class TwoGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        w.frame();
        rounds = find("Spawner")->getComponent<SpawnController>();
        tower = find("Tower")->getComponent<CastleHealth>();
        music = find("Music")->getComponent<MusicPlayer>();
        wheel = find("Screens/SpinScreen/WheelStage/Wheel")->getComponent<spinner>();
        Ref<GameObject> cam = find("StartCamera")->getComponent<StartCamMovement>()->Cams;
        mainCam = cam->find("Main Camera");
    }
    GameObject* find(const std::string& path) { return w.scene().findPath(path); }
    bool active(const std::string& path) { return find(path)->activeInHierarchy(); }
    std::string text(const std::string& path) { return find(path)->getComponent<Text>()->text; }
    void press(const std::string& path) { ASSERT_TRUE(w.press(path)) << path; }

    /// The start button, then the flight to the tower.
    void startGame() {
        press("StartMenu/StartScreen/StartButton");
        GameObject* cam = find("StartCamera");
        ASSERT_TRUE(w.runUntil([&] { return !cam->activeSelf(); }, 5));
        w.frames(2);
    }
    /// The live enemy nearest the tower, or null.
    GameObject* nearestEnemy() {
        GameObject* best = nullptr;
        float bestD = 1e9f;
        for (GameObject* e : w.scene().findGameObjectsWithTag("Enemy")) {
            if (!e->getComponent<Navigate>()) continue;
            Vector3 p = e->transform().position();
            float d = std::hypot(p.x, p.z);
            if (d < bestD) bestD = d, best = e;
        }
        return best;
    }
    /// Turns the view (heading rig and phone tilt) so that a tapped arrow falls on the target. The
    /// arrow leaves 10 units ahead of the camera, which circles the aiming pivot with the view, so
    /// the aim is refined over a few frames from where the camera then stands.
    void aimAt(Vector3 target) {
        const float v = 40, g = 9.81f, deg = 180 / 3.14159265f;   // a tap's arrow speed at strength level 1
        for (int i = 0; i < 3; ++i) {
            const Vector3 from = mainCam->transform().position() + mainCam->transform().forward() * 10;
            const float dx = target.x - from.x, dz = target.z - from.z;
            const float d = std::hypot(dx, dz), h = target.y + 1.2f - from.y;
            const float disc = v * v * v * v - g * (g * d * d + 2 * h * v * v);
            const float up = std::atan((v * v - std::sqrt(std::max(disc, 0.0f))) / (g * d)) * deg;
            find("HorzRig")->transform().setEulerAngles({0, std::atan2(target.x, target.z) * deg, 0});
            const float a = (90 + up) / (2 * deg);
            w.setGyro({std::sin(a), 0, 0, std::cos(a)});
            w.frame();
        }
    }
    /// Shoots at the nearest enemy, a tap at a time, until the end-of-round screen shows.
    void shootUntilTheRoundEnds() {
        ASSERT_TRUE(w.runUntil(
            [&] {
                if (active("Canvas/EndOfRound")) return true;
                Ref<GameObject> e = nearestEnemy();   // a handle: the enemy may die meanwhile
                if (!e || std::hypot(e->transform().position().x, e->transform().position().z) > 120) return false;
                // Leads a walking enemy by the arrow's time of flight (about 38 units a second).
                const Vector3 p0 = e->transform().position();
                w.frame();
                if (!e) return false;
                const Vector3 p1 = e->transform().position(), walk = (p1 - p0) / w.dt;
                const float flight = (std::hypot(p1.x, p1.z) - 8) / 38 + 2 * w.dt;
                aimAt(p1 + Vector3{walk.x, 0, walk.z} * flight);
                w.tap();
                w.seconds(0.8f);   // the bow's reload
                return false;
            },
            120))
            << "round " << rounds->GetRound() - 1 << " did not end";
    }

    test::TestWorld w{1};
    SpawnController* rounds = nullptr;
    CastleHealth* tower = nullptr;
    MusicPlayer* music = nullptr;
    spinner* wheel = nullptr;
    GameObject* mainCam = nullptr;
};

TEST_F(TwoGamesTest, FromTheStartScreenThroughALostGameAndBackTwice) {
    // A fresh install at the start screen: the default bow, menu music at 0.33.
    EXPECT_TRUE(active("StartMenu/StartScreen"));
    EXPECT_EQ(w.settings.getInt("bowDefault"), 2);
    EXPECT_FLOAT_EQ(w.settings.getFloat("volume"), 0.33f);
    EXPECT_EQ(fieldOf<int>(*music, "action"), 0);
    EXPECT_EQ(text("StartMenu/StartScreen/Coins"), "Coins: 0");

    int coins = 0;
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        startGame();
        EXPECT_FALSE(active("StartMenu"));
        EXPECT_TRUE(active("Canvas/PauseControls/PauseButton"));
        EXPECT_EQ(rounds->GetRound(), 2);   // round 1 is being played
        EXPECT_EQ(fieldOf<int>(*music, "action"), 2);
        EXPECT_FLOAT_EQ(tower->health, 100);
        EXPECT_EQ(mainCam->getComponent<Upgrades>()->getMoney(), 0);
        EXPECT_EQ(mainCam->getComponent<Shoot>()->GetFireArrow(), 0);
        EXPECT_EQ(text("Screens/SpinScreen/SpinButton/Label"), "Spin");

        shootUntilTheRoundEnds();
        coins += 2;
        EXPECT_EQ(w.settings.getInt("coins"), coins);
        EXPECT_EQ(w.settings.getInt("highScore"), 1);
        EXPECT_EQ(text("Canvas/EndOfRound/EndOfRoundText"), "End Of Round 1");
        EXPECT_EQ(mainCam->getComponent<Upgrades>()->getMoney(), 11);
        EXPECT_FALSE(active("Canvas/PauseControls/PauseButton"));

        press("Canvas/EndOfRound/FireArrowPurchase");
        EXPECT_EQ(mainCam->getComponent<Upgrades>()->getMoney(), 9);
        EXPECT_EQ(mainCam->getComponent<Shoot>()->GetFireArrow(), 1);
        press("Canvas/EndOfRound/NextRound");
        w.frame();
        EXPECT_FALSE(active("Canvas/EndOfRound"));
        EXPECT_EQ(rounds->GetRound(), 3);
        EXPECT_TRUE(active("Canvas/PauseControls/PauseButton"));

        // Give up round 2 from the pause panel: the tower falls as in a lost game.
        w.seconds(2);
        press("Canvas/PauseControls/PauseButton");
        EXPECT_FLOAT_EQ(w.time().timeScale(), 0);
        press("Canvas/PausePanel/Box/QuitButton");
        ASSERT_TRUE(w.runUntil([&] { return active("Screens/SpinScreen"); }, 6));
        EXPECT_FALSE(tower->enabled());
        EXPECT_TRUE(active("EndCamera"));
        EXPECT_EQ(w.scene().findGameObjectsWithTag("BrokenTower").size(), 1u);
        EXPECT_TRUE(w.scene().findGameObjectsWithTag("Enemy").empty());
        EXPECT_EQ(fieldOf<int>(*music, "action"), 0);
        w.frame();
        EXPECT_FLOAT_EQ(w.time().timeScale(), 1);

        // The free spin: as it slows down the wheel is turned over the 50 sector, where the
        // last few degrees of its turn leave it.
        press("Screens/SpinScreen/SpinButton");
        ASSERT_TRUE(w.runUntil([&] { return fieldOf<float>(*wheel, "velocity") < 40; }, 6));
        wheel->transform().setLocalEulerAngles({0, 0, 155});
        ASSERT_TRUE(w.runUntil([&] { return !fieldOf<bool>(*wheel, "spin"); }, 1));
        w.frame();
        EXPECT_EQ(wheelPrize(wheel->transform().localEulerAngles().z), 50);
        coins += 50;
        EXPECT_EQ(w.settings.getInt("coins"), coins);
        EXPECT_EQ(text("Screens/SpinScreen/SpinButton/Label"), "Watch Ad To Spin Again");
        // The advert buys a second spin, which the player skips.
        press("Screens/SpinScreen/SpinButton");
        EXPECT_EQ(w.ads.shown, game);
        EXPECT_EQ(text("Screens/SpinScreen/SpinButton/Label"), "Spin");
        press("Screens/SpinScreen/SkipButton");
        EXPECT_TRUE(active("Screens/EndScreen"));
        EXPECT_FALSE(active("Screens/SpinScreen"));
        w.frame();
        EXPECT_EQ(text("Screens/EndScreen/FinalRound"), "Final Round: 2");

        press("Screens/EndScreen/MainMenuButton");
        EXPECT_TRUE(active("StartMenu/StartScreen"));
        EXPECT_TRUE(active("StartCamera"));
        EXPECT_FALSE(active("EndCamera"));
        EXPECT_TRUE(tower->enabled());
        EXPECT_TRUE(w.scene().findGameObjectsWithTag("BrokenTower").empty());
        w.frame();
        EXPECT_EQ(text("StartMenu/StartScreen/Coins"), "Coins: " + std::to_string(coins));
        EXPECT_EQ(text("StartMenu/StartScreen/HighScore"), "High Score: Round 1");
    }
    EXPECT_EQ(w.settings.getInt("bowDefault"), 2);
    EXPECT_EQ(w.settings.getInt("bow1"), 0);
}

TEST_F(TwoGamesTest, LeavingTheGameOverWithinItsFadeStartsTheNextGameClear) {
    // Skip and Main Menu pressed at once, or a second after the switch (the end camera's fade-out
    // takes one second): the start screen and the next game are never left behind black.
    for (float wait : {0.0f, 0.3f}) {
        SCOPED_TRACE(wait);
        press("StartMenu/StartScreen/StartButton");
        w.seconds(4);
        press("Canvas/PauseControls/PauseButton");
        press("Canvas/PausePanel/Box/QuitButton");
        ASSERT_TRUE(w.runUntil([&] { return active("Screens/SpinScreen"); }, 6));
        const Image* fade = find("FadeCanvas/FadeToBlack")->getComponent<Image>();
        EXPECT_GT(fade->color.a, 0.9f);   // the fall's black, just begun to clear
        w.seconds(wait);
        press("Screens/SpinScreen/SkipButton");
        press("Screens/EndScreen/MainMenuButton");
        EXPECT_FLOAT_EQ(fade->color.a, 0);
        press("StartMenu/StartScreen/StartButton");
        w.seconds(10);
        EXPECT_FLOAT_EQ(fade->color.a, 0);
        // The next fall still fades to black and clears over its second.
        press("Canvas/PauseControls/PauseButton");
        press("Canvas/PausePanel/Box/QuitButton");
        ASSERT_TRUE(w.runUntil([&] { return active("Screens/SpinScreen"); }, 6));
        EXPECT_GT(fade->color.a, 0.9f);
        w.seconds(1.1f);
        EXPECT_FLOAT_EQ(fade->color.a, 0);
        press("Screens/SpinScreen/SkipButton");
        press("Screens/EndScreen/MainMenuButton");
    }
}

TEST_F(TwoGamesTest, AContinueFromTheWheelReturnsToTheUpgradeScreenOfTheLostRound) {
    startGame();
    shootUntilTheRoundEnds();
    press("Canvas/EndOfRound/NextRound");
    w.seconds(2);
    press("Canvas/PauseControls/PauseButton");
    press("Canvas/PausePanel/Box/QuitButton");
    ASSERT_TRUE(w.runUntil([&] { return active("Screens/SpinScreen"); }, 6));
    const int coins = w.settings.getInt("coins");
    // The wheel comes to rest on the continue sector.
    press("Screens/SpinScreen/SpinButton");
    wheel->transform().setLocalEulerAngles({0, 0, 330});
    fieldOf<float>(*wheel, "velocity") = 0;
    w.frames(2);
    EXPECT_EQ(w.settings.getInt("coins"), coins);
    EXPECT_TRUE(tower->enabled());
    EXPECT_FLOAT_EQ(tower->health, 100);
    EXPECT_FALSE(active("Screens/SpinScreen"));
    EXPECT_FALSE(active("Screens/EndScreen"));
    EXPECT_FALSE(active("EndCamera"));
    EXPECT_TRUE(active("Canvas/EndOfRound"));
    EXPECT_TRUE(w.scene().findGameObjectsWithTag("BrokenTower").empty());
    EXPECT_EQ(fieldOf<int>(*music, "action"), 1);
    EXPECT_EQ(rounds->GetRound(), 2);   // the next round start plays round 2 again
    press("Canvas/EndOfRound/NextRound");
    w.frame();
    EXPECT_EQ(rounds->GetRound(), 3);
    EXPECT_TRUE(active("Canvas/PauseControls/PauseButton"));
}

}  // namespace
}  // namespace bk
