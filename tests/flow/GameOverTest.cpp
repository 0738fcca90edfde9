// The screens after a lost game: the end camera's fade and the main-menu button.
#include <gtest/gtest.h>

#include "game/bow/Shoot.h"
#include "game/castle/CastleHealth.h"
#include "game/flow/EndCamera.h"
#include "game/flow/GameOverMainMenu.h"
#include "game/flow/StartCamMovement.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

using test::fieldOf;

class EndCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        fade = &w.create("FadeToBlack", w.scene().findPath("Canvas"));
        image = &fade->addComponent<Image>();
        cam = w.scene().findPath("EndCamera");
        end = cam->getComponent<EndCamera>();
        end->FadeToBlack = fade;
    }
    test::TestWorld w;
    GameObject *fade = nullptr, *cam = nullptr;
    Image* image = nullptr;
    EndCamera* end = nullptr;
};

TEST_F(EndCameraTest, FadesInAtOnceRestoresTimeAndHidesTheArrowButtons) {
    image->color = {0, 0, 0, 0.3f};   // the first activation fades whatever the colour
    w.time().setTimeScale(0.3f);
    w.scene().findPath("Canvas/FireArrowButton")->setActive(true);
    cam->setActive(true);
    w.frame();
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1);
    EXPECT_FALSE(w.scene().findPath("Canvas/FireArrowButton")->activeSelf());
    EXPECT_FALSE(w.scene().findPath("Canvas/OilArrowButton")->activeSelf());
    // The first frame ran at the slowed time scale, the rest at 1: clear after one second.
    EXPECT_NEAR(image->color.a, 1 - 0.3f * w.dt, 1e-5f);
    w.seconds(1);
    EXPECT_EQ(image->color, Color::clear());
    EXPECT_FLOAT_EQ(fieldOf<float>(*end, "fadeTimer"), 0);
}

TEST_F(EndCameraTest, OnlyANewBlackScreenRestartsTheFade) {
    cam->setActive(true);
    w.seconds(1.1f);
    image->color = {0, 0, 0, 0.5f};   // not opaque black: the camera only circles
    const Vector3 before = cam->transform().position();
    w.frames(10);
    EXPECT_EQ(image->color, (Color{0, 0, 0, 0.5f}));
    EXPECT_NE(cam->transform().position(), before);
    // A later game over leaves it opaque black again.
    cam->setActive(false);
    image->color = Color::black();
    cam->setActive(true);
    w.frame();
    EXPECT_NEAR(image->color.a, 1 - w.dt, 1e-5f);
}

TEST(MainMenuTest, BackToTheStartScreenWithZeroOneOrTwoBrokenTowers) {
    for (int broken : {0, 1, 2}) {
        SCOPED_TRACE(broken);
        test::TestWorld w;
        w.buildCastle();
        w.frame();
        Scene& s = w.scene();
        // The state the game over and the wheel leave.
        for (int i = 0; i < broken; ++i) w.create("CastleBroken(Clone)").setTag("BrokenTower");
        GameObject& spill = w.create("OilSpill");
        spill.setTag("Oil");
        Ref<GameObject> oil = &spill;   // a handle: the spill is freed at the end of its frame
        GameObject* tower = s.findPath("Tower");
        tower->getComponent<MeshRenderer>()->setEnabled(false);
        tower->getComponent<CastleHealth>()->setEnabled(false);
        s.findPath("StartCamera")->setActive(false);
        s.findPath("StartMenu")->setActive(false);
        s.findPath("EndCamera")->setActive(true);
        s.findPath("Screens/EndScreen")->setActive(true);
        auto* back = s.findPath("Screens/EndScreen/MainMenuButton")->getComponent<GameOverMainMenu>();
        Shoot* shoot = back->mainCam->getComponent<Shoot>();
        shoot->AddFireArrow();
        shoot->AddOilArrow();

        ASSERT_TRUE(w.press("Screens/EndScreen/MainMenuButton"));
        EXPECT_EQ(static_cast<int>(s.findGameObjectsWithTag("BrokenTower").size()), broken > 0 ? broken - 1 : 0);
        EXPECT_FALSE(oil);
        EXPECT_TRUE(tower->getComponent<MeshRenderer>()->enabled());
        EXPECT_TRUE(tower->getComponent<CastleHealth>()->enabled());
        EXPECT_FALSE(s.findPath("EndCamera")->activeSelf());
        EXPECT_FALSE(s.findPath("Screens/EndScreen")->activeSelf());
        EXPECT_TRUE(s.findPath("StartMenu")->activeSelf());
        EXPECT_TRUE(s.findPath("StartMenu/StartScreen")->activeSelf());
        EXPECT_TRUE(s.findPath("StartCamera")->activeSelf());
        EXPECT_EQ(shoot->GetFireArrow(), 0);
        EXPECT_EQ(shoot->GetOilArrow(), 0);
        auto* move = s.findPath("StartCamera")->getComponent<StartCamMovement>();
        EXPECT_FALSE(fieldOf<bool>(*move, "start"));
        // Put at the start point and turned by one frame since (the press ends a frame later).
        const Vector3 p = s.findPath("StartCamera")->transform().position();
        EXPECT_NEAR(p.y, 210, 1e-3f);
        EXPECT_LT(Vector3::distance(p, StartCamMovement::kStartPoint), 301.04f * 10 * w.dt * 3.1416f / 180 + 1e-3f);
    }
}

}  // namespace
}  // namespace bk
