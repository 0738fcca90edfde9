// The advert provider the game ships with: a card of our own that closes by itself or by its button.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/OfflineAds.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

class OfflineAdsTest : public ::testing::Test {
protected:
    void SetUp() override { w.engine.setAds(&ads); }
    GameObject* card() { return w.scene().findPath("AdCard"); }
    // Frames are 0.1 s long, so ten of them take a second off the card's countdown.
    test::TestWorld w{1, 0.1f, false};
    OfflineAds ads;
    // Empty until the callback given to show() has run, which tells an advert that is still open
    // from either outcome.
    std::optional<AdResult> result;
};

TEST_F(OfflineAdsTest, TheCardCountsDownAndClosesByItself) {
    EXPECT_TRUE(ads.isReady("rewardedVideo"));
    ads.show("rewardedVideo", [&](AdResult r) { result = r; });
    EXPECT_FALSE(ads.isReady("rewardedVideo"));   // one at a time
    w.frame();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->find("Panel/Countdown")->getComponent<Text>()->text, "Back to the castle in 5");
    w.frames(24);   // real time counts, also while the game's time stands still
    w.time().setTimeScale(0);
    w.frames(5);
    EXPECT_EQ(card()->find("Panel/Countdown")->getComponent<Text>()->text, "Back to the castle in 3");
    EXPECT_FALSE(result);
    // The time scale is still 0 here. With these frames the card has had 55, or 5.5 s, and it can
    // only have passed its 5 s by counting unscaled time.
    w.frames(25);
    EXPECT_FALSE(card());
    EXPECT_EQ(result, AdResult::Finished);
    EXPECT_TRUE(ads.isReady("rewardedVideo"));
}

TEST_F(OfflineAdsTest, TheCloseButtonEndsItAndTouchesReachNothingUnderIt) {
    GameObject& canvas = w.create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& under = w.create("Under", &canvas);
    under.addComponent<RectTransform>().stretch();
    int pressedUnder = 0;
    under.addComponent<Button>().addListener([&] { ++pressedUnder; });
    ads.show("rewardedVideo", [&](AdResult r) { result = r; });
    w.frame();
    // press returns true although the button under the card hears nothing, so its result does not
    // tell who got the touch; pressedUnder does.
    ASSERT_TRUE(w.press("Canvas/Under"));   // the card lies over it
    EXPECT_EQ(pressedUnder, 0);
    ASSERT_TRUE(w.press("AdCard/Close"));
    w.frame();
    EXPECT_EQ(result, AdResult::Skipped);
    EXPECT_FALSE(card());
    // The same press counts once the card is gone, so it was the card that held it back.
    ASSERT_TRUE(w.press("Canvas/Under"));
    EXPECT_EQ(pressedUnder, 1);
}

TEST_F(OfflineAdsTest, TheStoredSettingPlaysAPhoneWithoutInternet) {
    // A frame runs between writing the setting and asking, so isReady need not follow within the
    // same frame.
    w.settings.setInt(OfflineAds::kReadyKey, 0);
    w.frame();
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    w.settings.setInt(OfflineAds::kReadyKey, 1);
    w.frame();
    EXPECT_TRUE(ads.isReady("rewardedVideo"));
}

}  // namespace
}  // namespace bk
