#include <gtest/gtest.h>

#include "game/bow/DrawIndicator.h"
#include "game/bow/Shoot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// The draw as the player sees it in the whole castle scene: the ticks round the crosshair and the
// equipped bow's drawn string while touch 0 is held.
class DrawShown : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        ASSERT_TRUE(w.startGame());
        w.seconds(1);   // the bow ready
        crosshair = w.scene().find("Canvas/Crosshair");
        string = w.scene().find("Bows/Hand/bowDefault/DrawString");
        arrow = w.scene().find("Bows/Hand/DisplayArrow");
        ASSERT_TRUE(crosshair && string && arrow);
        indicator = crosshair->getComponent<DrawIndicator>();
        ASSERT_TRUE(indicator);
    }
    /// The right tick's distance from the centre, canvas units; 0 when it is hidden.
    float tickRadius() {
        GameObject* t = w.scene().find("Canvas/Crosshair/DrawTickRight");
        return t->activeSelf() ? t->getComponent<RectTransform>()->anchoredPosition.x : 0;
    }
    test::TestWorld w;
    GameObject *crosshair = nullptr, *string = nullptr, *arrow = nullptr;
    DrawIndicator* indicator = nullptr;
};

TEST_F(DrawShown, IndicatorAtRestAtTheThresholdAndAtTheFullDraw) {
    EXPECT_FLOAT_EQ(indicator->power(), 0);
    EXPECT_FLOAT_EQ(tickRadius(), 0);   // no ticks at rest
    const float restPull = string->transform().localScale().z;
    const float restArrowZ = arrow->transform().localPosition().z;

    w.touchDown();
    w.frames(12);   // the draw reaches 0.2 s in the 12th update of the touch (dt 1/60)
    EXPECT_NEAR(w.scene().find("Main Camera")->getComponent<Shoot>()->GetDrawTime(), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(indicator->power(), 0);
    EXPECT_FLOAT_EQ(tickRadius(), 120);   // shown, still open
    w.frames(24);   // 0.6 s: halfway from the threshold to the full draw
    EXPECT_NEAR(indicator->power(), 0.5f, 1e-4f);
    EXPECT_NEAR(tickRadius(), 90, 0.01f);
    w.frames(24);   // 1 s
    EXPECT_NEAR(indicator->power(), 1, 1e-4f);
    EXPECT_NEAR(tickRadius(), 60, 0.01f);
    // The string and the nocked arrow went back by half a bow unit (0.12 to 0.62), 1.4 × that on the held bow.
    EXPECT_NEAR(string->transform().localScale().z - restPull, 0.5f, 1e-4f);
    EXPECT_LT(arrow->transform().localPosition().z, restArrowZ - 0.6f);

    w.touchUp();
    w.frames(2);
    EXPECT_LT(indicator->power(), 1);   // the charge falls back after the release
    w.seconds(1);
    EXPECT_FLOAT_EQ(indicator->power(), 0);
    EXPECT_FLOAT_EQ(tickRadius(), 0);
}

}  // namespace
}  // namespace bk
