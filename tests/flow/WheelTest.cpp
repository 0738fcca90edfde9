// The prize wheel of the castle scene, shown as the game over shows it, spun by its real buttons.
#include <gtest/gtest.h>

#include "game/audio/SoundPlayer.h"
#include "game/castle/CastleHealth.h"
#include "game/flow/spinner.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

using test::fieldOf;

class WheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        w.frame();
        wheel = w.scene().findPath("Screens/SpinScreen/WheelStage/Wheel")->getComponent<spinner>();
        tower = w.scene().findPath("Tower")->getComponent<CastleHealth>();
        // What the fallen tower leaves: its health behaviour off, the wheel screen up.
        tower->setEnabled(false);
        find("Screens/SpinScreen")->setActive(true);
        w.frame();
    }
    GameObject* find(const std::string& path) { return w.scene().findPath(path); }
    std::string label() { return find("Screens/SpinScreen/SpinButton/Label")->getComponent<Text>()->text; }
    bool buttonShown() { return find("Screens/SpinScreen/SpinButton")->activeSelf(); }
    bool pressSpin() { return w.press("Screens/SpinScreen/SpinButton"); }
    /// Runs until the wheel has stopped and paid (at most 6 s).
    void untilStopped() {
        ASSERT_TRUE(w.runUntil([&] { return !fieldOf<bool>(*wheel, "spin"); }, 6));
        w.frame();
    }
    /// Sounds started so far by the wheel with this clip.
    int soundsOf(const ClipPtr& clip) {
        int n = 0;
        for (GameObject* g : w.scene().objects())
            if (auto* p = g->getComponent<SoundPlayer>(); p && !g->isDestroyed())
                if (auto* src = g->getComponent<AudioSource>())
                    for (const auto& s : src->oneShots()) n += s.clip == clip;
        return n;
    }
    test::TestWorld w;
    spinner* wheel = nullptr;
    CastleHealth* tower = nullptr;
};

TEST_F(WheelTest, FreeSpinThenTheAdvertBuysOneMore) {
    EXPECT_EQ(label(), "Spin");
    EXPECT_TRUE(buttonShown());
    ASSERT_TRUE(pressSpin());
    EXPECT_FALSE(buttonShown());   // hidden while the wheel turns
    EXPECT_EQ(fieldOf<int>(*wheel, "spins"), 1);
    const float v = fieldOf<float>(*wheel, "velocity");
    EXPECT_GE(v, 400 - 200 * w.dt);   // drawn from 400 to 999, one frame of slowing since
    EXPECT_LT(v, 1000);
    untilStopped();
    EXPECT_TRUE(buttonShown());
    EXPECT_EQ(label(), "Watch Ad To Spin Again");
    EXPECT_EQ(find("Screens/SpinScreen/SpinButton/Label")->getComponent<Text>()->fontSize, 59);

    ASSERT_TRUE(pressSpin());   // the advert starts: the second spin is granted at once
    EXPECT_EQ(w.ads.shown, 1);
    EXPECT_EQ(label(), "Spin");
    EXPECT_TRUE(fieldOf<bool>(*wheel, "extraSpin"));
    EXPECT_EQ(fieldOf<int>(*wheel, "spins"), 2);
    ASSERT_TRUE(pressSpin());
    EXPECT_FALSE(fieldOf<bool>(*wheel, "extraSpin"));
    EXPECT_TRUE(fieldOf<bool>(*wheel, "spin"));
    EXPECT_EQ(w.ads.shown, 1);
    // Make sure this spin pays coins: stop it above the 50 sector.
    wheel->transform().setLocalEulerAngles({0, 0, 160});
    fieldOf<float>(*wheel, "velocity") = 0;
    w.frames(2);
    // Spins used up and no continue: the end screen replaces the wheel.
    EXPECT_TRUE(find("Screens/EndScreen")->activeSelf());
    EXPECT_FALSE(find("Screens/SpinScreen")->activeSelf());
}

TEST_F(WheelTest, WithoutAnAdvertTheLabelSaysSoAndALaterAdvertStillCounts) {
    w.ads.ready = false;
    ASSERT_TRUE(pressSpin());
    untilStopped();
    EXPECT_EQ(label(), "Internet Required For Aditional Spins");
    ASSERT_TRUE(pressSpin());   // still no advert: nothing happens
    EXPECT_EQ(w.ads.shown, 0);
    EXPECT_EQ(fieldOf<int>(*wheel, "spins"), 1);
    EXPECT_FALSE(fieldOf<bool>(*wheel, "spin"));
    w.seconds(1);
    EXPECT_TRUE(find("Screens/SpinScreen")->activeSelf());   // it waits for the skip button
    w.ads.ready = true;
    ASSERT_TRUE(pressSpin());
    EXPECT_EQ(w.ads.shown, 1);
    EXPECT_TRUE(fieldOf<bool>(*wheel, "extraSpin"));
}

TEST_F(WheelTest, APrizeIsPaidOnceToTheStoredCoins) {
    w.settings.setInt("coins", 7);
    fieldOf<bool>(*wheel, "spin") = true;
    wheel->transform().setLocalEulerAngles({0, 0, 160});
    w.frames(10);
    EXPECT_EQ(w.settings.getInt("coins"), 57);
    EXPECT_EQ(soundsOf(wheel->coinsNoise), 1);
    int texts = 0;
    for (GameObject* c : find("Screens/SpinScreen/Coins")->children())
        if (auto* t = c->getComponent<Text>(); t && !c->isDestroyed()) {
            ++texts;
            EXPECT_EQ(t->text, "+50");
            EXPECT_EQ((Color{t->color.r, t->color.g, t->color.b, 1}), Color::green());   // fading
        }
    EXPECT_EQ(texts, 1);
}

TEST_F(WheelTest, OneClickAFrameHoweverManyBoundariesPass) {
    wheel->transform().setLocalEulerAngles({0, 0, 40});
    fieldOf<float>(*wheel, "velocity") = 100 / w.dt;   // 100 degrees this frame: past 45 and 90
    fieldOf<bool>(*wheel, "spin") = true;
    w.frame();
    EXPECT_EQ(soundsOf(wheel->click), 1);
}

TEST_F(WheelTest, SkipLeadsToTheEndScreenFromAnyState) {
    ASSERT_TRUE(pressSpin());
    ASSERT_TRUE(w.press("Screens/SpinScreen/SkipButton"));
    EXPECT_TRUE(find("Screens/EndScreen")->activeSelf());
    EXPECT_FALSE(find("Screens/SpinScreen")->activeSelf());
}

TEST_F(WheelTest, ResetGivesANewGameItsFreeSpin) {
    ASSERT_TRUE(pressSpin());
    untilStopped();
    const float angle = wheel->transform().localEulerAngles().z;
    wheel->Reset();
    EXPECT_EQ(label(), "Spin");
    EXPECT_EQ(fieldOf<int>(*wheel, "spins"), 0);
    EXPECT_FLOAT_EQ(fieldOf<float>(*wheel, "velocity"), 0);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, angle, 1e-3f);
}

TEST(WheelViewTest, TheWheelFitsBetweenTitleAndLegendAndEachPrizeRidesItsSectorUpright) {
    // The wheel (radius 1.6, its rim 1.68, the pointer's tip 0.335 above the rim) stands 10 ahead
    // of its camera (40 degrees of view, tan 20 = 0.36397). A canvas unit is
    // sqrt(W / 1080 * H / 1920) = 0.39842 pixels at both sizes. The wheel's place leaves 20 units
    // at each side, 290 below and 190 above (280 upright, for the coins under the title).
    // 390x844: 978.9 x 2118.4 units, the place 938.9 x 1548.4; a world unit at the wheel is
    // 1059.2 / 3.6397 = 291.0 units, so the rim's 3.36 across (977.8) shrinks the wheel to 0.9602:
    // radius 447.1, centre 290 + 774.2 - 0.1675 * 0.9602 * 291.0 = 1017.4 from the bottom, 41.8
    // below the middle; a label 0.68 of the radius above it (262.2), in a font of 0.22 of it (98).
    // 844x390: the place 2078.4 x 498.9; a world unit is 489.5 / 3.6397 = 134.5 units; the wheel's
    // 3.695 tall (496.9) fits at its own size: radius 215.2, centre 290 + 249.5 - 22.5 = 516.9,
    // 27.4 above the middle; a label at 173.8 in a font of 47.
    struct Case {
        int width, height;
        float scale, top, font;   // the wheel's scale; a label straight above the centre: its height, its font size
    };
    const Case cases[] = {{390, 844, 0.9602f, 262.2f, 98}, {844, 390, 1, 173.8f, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        test::TestWorld w;
        w.input().screen().width = c.width;
        w.input().screen().height = c.height;
        w.buildCastle();
        w.scene().findPath("Screens/SpinScreen")->setActive(true);
        GameObject* wheel = w.scene().findPath("Screens/SpinScreen/WheelStage/Wheel");
        const char* prizes[7] = {"+1", "+10", "+25", "+50", "+25", "+10", "+1"};
        for (int s = 0; s < 7; ++s) {
            // Turned by its sector's middle, the sector stands under the pointer.
            wheel->transform().setLocalEulerAngles({0, 0, 45.0f * static_cast<float>(s) + 22.5f});
            w.frame();
            GameObject* label = w.scene().findPath("Screens/SpinScreen/WheelLabels/Prize" + std::to_string(s));
            ASSERT_TRUE(label) << s;
            EXPECT_NEAR(wheel->transform().localScale().x, c.scale, 1e-3f);
            EXPECT_TRUE(label->activeSelf());
            EXPECT_EQ(label->getComponent<Text>()->text, prizes[s]);
            EXPECT_EQ(label->getComponent<Text>()->fontSize, c.font) << s;
            const Vector2 at = label->getComponent<RectTransform>()->anchoredPosition;
            EXPECT_NEAR(at.x, 0, 0.5f) << s;
            EXPECT_NEAR(at.y, c.top, 1.0f) << s;
            EXPECT_EQ(label->transform().rotation(), Quaternion::identity()) << "a label never turns";
        }
        // The continue sector shows its heart, upright over the sector as well.
        wheel->transform().setLocalEulerAngles({0, 0, 337.5f});
        w.frame();
        GameObject* heart = w.scene().findPath("Screens/SpinScreen/WheelLabels/Heart");
        ASSERT_TRUE(heart);
        EXPECT_EQ(heart->getComponent<Image>()->sprite, "heart");
        EXPECT_NEAR(heart->getComponent<RectTransform>()->anchoredPosition.x, 0, 0.5f);
        EXPECT_NEAR(heart->getComponent<RectTransform>()->anchoredPosition.y, c.top, 1.0f);
    }
}

}  // namespace
}  // namespace bk
