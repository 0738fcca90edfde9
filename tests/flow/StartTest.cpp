// The start camera's flight from the start screen to the tower, and the game start it ends with.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/castle/WallHealth.h"
#include "game/flow/StartCamMovement.h"
#include "game/flow/StartGame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

using test::fieldOf;

class StartTest : public ::testing::Test {
protected:
    void build(float dt = 1.0f / 60.0f) {
        w = std::make_unique<test::TestWorld>(1, dt);
        w->buildCastle();
        w->frame();
        cam = find("StartCamera");
        move = cam->getComponent<StartCamMovement>();
        game = find("StartMenu")->getComponent<StartGame>();
    }
    GameObject* find(const std::string& path) { return w->scene().findPath(path); }
    bool handedOver() { return !cam->activeSelf(); }
    std::unique_ptr<test::TestWorld> w;
    GameObject* cam = nullptr;
    StartCamMovement* move = nullptr;
    StartGame* game = nullptr;
};

TEST_F(StartTest, AtLoadTheCameraCirclesAndTheGameIsOff) {
    build();
    EXPECT_FALSE(move->Cams->activeSelf());
    EXPECT_FALSE(move->Bows->activeSelf());
    const Vector3 before = cam->transform().position();
    w->seconds(1);
    const Vector3 after = cam->transform().position();
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    // 10 degrees a second about the vertical through the tower, always facing it.
    const float turned = std::atan2(after.x, after.z) - std::atan2(before.x, before.z);
    EXPECT_NEAR(turned * 180 / 3.14159265f, 10, 0.2f);
    EXPECT_GT(Vector3::dot(cam->transform().forward(), (Vector3{} - after).normalized()), 0.9999f);
}

TEST_F(StartTest, TheFlightClimbsWithoutOvershootDropsAndStartsTheGame) {
    build();
    ASSERT_TRUE(w->press("StartMenu/StartScreen/StartButton"));
    EXPECT_FALSE(find("StartMenu")->activeSelf());
    EXPECT_TRUE(fieldOf<bool>(*move, "start"));
    float highest = 0;
    bool reachedTop = w->runUntil(
        [&] {
            highest = std::max(highest, cam->transform().position().y);
            return fieldOf<bool>(*move, "SwitchDir");
        },
        3);
    ASSERT_TRUE(reachedTop);
    EXPECT_LE(highest, 250.0f + 1e-3f);
    EXPECT_LT(Vector3::distance(cam->transform().position(), StartCamMovement::kTop), 5);
    // A second start request during the flight changes nothing.
    const Vector3 at = cam->transform().position();
    game->ButtonPress();
    EXPECT_TRUE(fieldOf<bool>(*move, "SwitchDir"));
    EXPECT_EQ(cam->transform().position(), at);
    // Looking straight down, it drops to the tower top and hands over near (0, 50, 0).
    ASSERT_TRUE(w->runUntil([&] { return handedOver(); }, 2));
    EXPECT_LT(Vector3::distance(cam->transform().position(), StartCamMovement::kHandOver), 10);
    EXPECT_GT(Vector3::dot(cam->transform().forward(), Vector3{0, -1, 0}), 0.999f);
    EXPECT_TRUE(move->Cams->activeSelf());
    EXPECT_TRUE(move->Bows->activeSelf());
    EXPECT_FALSE(find("StartMenu")->activeSelf());
    EXPECT_TRUE(find("Canvas/Crosshair")->activeSelf());
}

TEST_F(StartTest, LongFramesStillHandOverAtTheTowerTop) {
    // Frames of 0.3 s of game time move the camera 60 units: from above the window round the
    // hand-over point they would carry it through to the ground.
    build(0.1f);
    w->time().setTimeScale(3);
    ASSERT_TRUE(w->press("StartMenu/StartScreen/StartButton"));
    float lowest = 1000;
    ASSERT_TRUE(w->runUntil(
        [&] {
            lowest = std::min(lowest, cam->transform().position().y);
            return handedOver();
        },
        10));
    EXPECT_GE(lowest, 50 - 1e-3f);
    EXPECT_TRUE(move->Cams->activeSelf());
}

TEST_F(StartTest, ResetPosCirclesAgainFromTheStartPointWithTheGameOff) {
    build();
    ASSERT_TRUE(w->press("StartMenu/StartScreen/StartButton"));
    ASSERT_TRUE(w->runUntil([&] { return handedOver(); }, 5));
    move->resetPos();
    cam->setActive(true);
    EXPECT_EQ(cam->transform().position(), StartCamMovement::kStartPoint);
    w->seconds(1);
    // (-300, 210, 25) turned by 10 degrees about the vertical: x cos + z sin, -x sin + z cos.
    const Vector3 p = cam->transform().position();
    EXPECT_NEAR(p.x, -291.10f, 0.2f);
    EXPECT_NEAR(p.y, 210, 1e-3f);
    EXPECT_NEAR(p.z, 76.71f, 0.2f);
    EXPECT_FALSE(move->Cams->activeSelf());
    EXPECT_FALSE(move->Bows->activeSelf());
}

TEST_F(StartTest, GameStartClearsTheLastGamesEnemiesAndResetsTheWalls) {
    build();
    GameObject& knight = w->create("Knight(Clone)");
    knight.setTag("Enemy");
    Ref<GameObject> left = &knight;
    WallHealth* wall = find("WallU")->getComponent<WallHealth>();
    wall->UpgradeWall();
    wall->Damage(30);
    find("WallD")->setActive(false);   // collapsed in the last game
    game->GameStart();
    EXPECT_FALSE(left);
    EXPECT_EQ(wall->level(), 1);
    EXPECT_FLOAT_EQ(wall->health, 25);
    EXPECT_TRUE(find("WallD")->activeSelf());
    EXPECT_FALSE(find("StartMenu")->activeSelf());
    EXPECT_TRUE(find("Canvas/PauseControls")->activeSelf());
}

TEST_F(StartTest, GameStartWithNoWallsTouchesNone) {
    build();
    game->walls.clear();
    WallHealth* wall = find("WallU")->getComponent<WallHealth>();
    wall->Damage(10);
    game->GameStart();
    EXPECT_FLOAT_EQ(wall->health, 15);
    EXPECT_TRUE(find("Canvas/Crosshair")->activeSelf());
}

TEST(StartScreenRow, QuitIsOfferedOnlyWhereTheGameCanClose) {
    for (bool canQuit : {true, false}) {
        SCOPED_TRACE(canQuit);
        test::TestWorld w;
        w.engine.services().canQuit = canQuit;
        w.buildCastle();
        w.frame();
        const char* row[4] = {"StoreButton", "HowToPlayButton", "OptionsButton", "QuitButton"};
        // On its side buttons 340 apart, the row centred on the screen; upright two by two, a
        // third alone in the middle of the second row.
        const float fourAt[4] = {-510, -170, 170, 510}, threeAt[3] = {-340, 0, 340};
        const Vector2 fourUpright[4] = {{-225, -400}, {225, -400}, {-225, -580}, {225, -580}};
        const Vector2 threeUpright[3] = {{-225, -400}, {225, -400}, {0, -580}};
        for (int i = 0; i < 4; ++i) {
            GameObject* b = w.scene().findPath(std::string("StartMenu/StartScreen/") + row[i]);
            if (!canQuit && i == 3) {
                EXPECT_FALSE(b);
                continue;
            }
            ASSERT_TRUE(b) << row[i];
            const RectTransform* rt = b->getComponent<RectTransform>();
            EXPECT_FLOAT_EQ(rt->anchoredPosition.x, canQuit ? fourAt[i] : threeAt[i]) << row[i];
            ASSERT_TRUE(rt->portrait) << row[i];
            EXPECT_EQ(rt->portrait->anchoredPosition, canQuit ? fourUpright[i] : threeUpright[i]) << row[i];
        }
        if (!canQuit) continue;
        ASSERT_TRUE(w.press("StartMenu/StartScreen/QuitButton"));
        EXPECT_TRUE(w.engine.services().quitRequested);
    }
}

}  // namespace
}  // namespace bk
