/*
 * Starts the bow display on given settings and checks which bow model it switches on. A test
 * writes its settings first and calls build last, because the display acts on them in the frame
 * that build runs. A bow's key holding 2 marks it as equipped; with 1 its model stays hidden.
 */
#include <gtest/gtest.h>

#include "game/flow/BowStartDisplay.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

class BowStartDisplayTest : public ::testing::Test {
protected:
    // The models start inactive and the fields are filled before the frame runs, so a model active
    // afterwards was switched on by the display.
    void build() {
        GameObject& d = w.create("BowDisplay");
        display = &d.addComponent<BowStartDisplay>();
        for (auto [name, field] : {std::pair{"bowDefault", &display->BowDefault}, std::pair{"bow1", &display->Bow1},
                                   std::pair{"bow2", &display->Bow2}, std::pair{"bow3", &display->Bow3},
                                   std::pair{"bowBranch", &display->BowBranch}}) {
            GameObject& m = w.create(name, &d);
            m.setActive(false);
            *field = &m;
        }
        w.frame();
    }
    bool shown(const char* name) { return w.scene().find(std::string("BowDisplay/") + name)->activeSelf(); }
    test::TestWorld w{1, 1.0f / 60.0f, false};
    BowStartDisplay* display = nullptr;
};

TEST_F(BowStartDisplayTest, FirstRunEquipsTheDefaultBowAndSetsTheVolume) {
    build();
    EXPECT_EQ(w.settings.getInt("bowDefault"), 2);
    EXPECT_FLOAT_EQ(w.settings.getFloat("volume"), 0.33f);
    EXPECT_TRUE(shown("bowDefault"));
    // A first run leaves the other keys unset rather than writing zeros for them.
    EXPECT_FALSE(w.settings.hasKey("coins"));
    EXPECT_FALSE(w.settings.hasKey("bow1"));
}

TEST_F(BowStartDisplayTest, ShowsTheEquippedBowAndKeepsTheVolume) {
    w.settings.setInt("bowDefault", 1);
    w.settings.setInt("bow3", 2);
    w.settings.setFloat("volume", 0.8f);
    build();
    EXPECT_TRUE(shown("bow3"));
    EXPECT_FALSE(shown("bowDefault"));
    EXPECT_EQ(w.settings.getInt("bowDefault"), 1);
    EXPECT_FLOAT_EQ(w.settings.getFloat("volume"), 0.8f);
}

TEST_F(BowStartDisplayTest, BranchWinsOverTheOthersWhenSeveralHoldTwo) {
    w.settings.setInt("bowDefault", 1);
    w.settings.setInt("bow1", 2);
    w.settings.setInt("bowBranch", 2);
    build();
    EXPECT_TRUE(shown("bowBranch"));
    EXPECT_FALSE(shown("bow1"));
}

}  // namespace
}  // namespace bk
