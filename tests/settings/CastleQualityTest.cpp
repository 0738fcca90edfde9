/*
 * Runs the built castle scene and checks that the options panel, the stored "Quality" value and
 * the quality service agree. Button presses go in through the test world, and the results are read
 * back from the label, the settings and the service. The later tests cover the launch: which level
 * a stored value gives, and how the watchdog lowers it when frames are slow. The service keeps two
 * numbers, the level and an expensive level, and these may differ until a button press applies
 * both.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Components.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

const char* const kRow = "Canvas/OptionsPanel/QualitySelector/QualityRow/";

std::string shown(test::TestWorld& w) {
    return w.scene().findPath(std::string(kRow) + "CurrentQuality")->getComponent<Text>()->text;
}

TEST(CastleQuality, TheOptionsButtonsStepThroughAllSixLevels) {
    test::TestWorld w;
    w.buildCastle();
    w.frame();
    GameObject* panel = w.scene().findPath("Canvas/OptionsPanel");
    ASSERT_TRUE(panel);
    panel->setActive(true);
    w.frame();
    const char* names[6] = {"Low", "Medium/Low", "Medium", "Medium/High", "High", "Ultra"};
    EXPECT_EQ(shown(w), names[5]);   // nothing stored yet: a fresh start's Ultra
    // Five presses take level 5 down to 0, so the loop below climbs from the bottom through all
    // the names.
    ASSERT_TRUE(w.press(std::string(kRow) + "QualityDownButton"));
    ASSERT_TRUE(w.press(std::string(kRow) + "QualityDownButton"));
    ASSERT_TRUE(w.press(std::string(kRow) + "QualityDownButton"));
    ASSERT_TRUE(w.press(std::string(kRow) + "QualityDownButton"));
    ASSERT_TRUE(w.press(std::string(kRow) + "QualityDownButton"));
    EXPECT_EQ(shown(w), names[0]);
    for (int level = 1; level < 6; ++level) {
        ASSERT_TRUE(w.press(std::string(kRow) + "QualityUpButton"));
        EXPECT_EQ(shown(w), names[level]);
        EXPECT_EQ(w.settings.getInt("Quality"), level);
        EXPECT_EQ(w.engine.services().quality.level(), level);
    }
    // The climb ended at 5, so the first press here must show level 4.
    for (int level = 4; level >= 0; --level) {
        ASSERT_TRUE(w.press(std::string(kRow) + "QualityDownButton"));
        EXPECT_EQ(shown(w), names[level]);
    }
    EXPECT_EQ(w.settings.getInt("Quality"), 0);
}

TEST(CastleQuality, TheStoredChoiceHoldsFromLaunchAndAFreshStartIsAtUltraWithMediumsExpensiveSettings) {
    // -1 means nothing is stored. The expected levels are 5, 1, 4 and 5: a stored 7 lies past the
    // last level and counts as Ultra.
    for (int stored : {-1, 1, 4, 7}) {
        test::TestWorld w;
        if (stored >= 0) w.settings.setInt("Quality", stored);
        w.buildCastle();
        const int want = stored < 0 ? 5 : stored > 4 ? 5 : stored;
        EXPECT_EQ(w.engine.services().quality.level(), want) << stored;
        // A fresh start keeps Medium's multisampling and shading while the watchdog runs.
        EXPECT_EQ(w.engine.services().quality.expensiveLevel(), stored < 0 ? 2 : want) << stored;
    }
}

TEST(CastleQuality, TheWatchdogRunsFromLaunchAndTheGrassReachesFar) {
    test::TestWorld w(1, 1.0f / 20.0f);
    w.buildCastle();
    GameObject* dog = w.scene().find("QualityControll");
    ASSERT_TRUE(dog && dog->activeInHierarchy());
    // The steps fall near 2.25 s and 3.25 s and the next would come near 4.25 s, so stopping at
    // 3.5 s catches exactly two.
    w.seconds(3.5f);
    // A machine drawing 20 frames a second has stepped down from Ultra twice (to 4, then 3).
    EXPECT_EQ(w.engine.services().quality.level(), 3);
    EXPECT_EQ(w.engine.services().quality.expensiveLevel(), 2);
    // Opening the options shows that level and changes nothing; a step down from it applies
    // and stores it.
    w.scene().findPath("Canvas/OptionsPanel")->setActive(true);
    w.frame();
    EXPECT_EQ(shown(w), "Medium/High");
    EXPECT_EQ(w.engine.services().quality.level(), 3);
    EXPECT_EQ(w.engine.services().quality.expensiveLevel(), 2);
    // The watchdog's lowering must not be stored as the player's choice, or the next launch would
    // start from the reduced level.
    EXPECT_FALSE(w.settings.hasKey("Quality"));
    ASSERT_TRUE(w.press(std::string(kRow) + "QualityDownButton"));
    EXPECT_EQ(shown(w), "Medium");
    EXPECT_EQ(w.settings.getInt("Quality"), 2);
    EXPECT_EQ(w.engine.services().quality.expensiveLevel(), 2);
    auto* terrain = w.scene().findWithTag("Terrain")->getComponent<Terrain>();
    EXPECT_FLOAT_EQ(terrain->detailObjectDistance, 1000);
}

}  // namespace
}  // namespace bk
