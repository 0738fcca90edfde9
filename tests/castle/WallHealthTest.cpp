/*
 * Tests one wall section put together by hand, without the castle scene. The tests call Damage,
 * reset, UpgradeWall and gameReset and watch the health, the bar, the models and the rubble.
 * Health, bar size and model change within the call itself, while the fade of the bar's colour and
 * the collapse need a frame. The last tests check the plain rules for full health, model choice
 * and fading, which need no world.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/castle/WallHealth.h"
#include "game/castle/WallRules.h"
#include "platform/audio/Audio.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// Builds nothing into the object: the tests tell rubble apart by its name and place alone.
Template rubble(int level) {
    return {"Rubble" + std::to_string(level), [](GameObject&) {}};
}

// A wall section as the castle scene builds it: four level models (level 1 showing), a bar
// under its own parent, stone ground, a collapse sound outside the section, rubble templates.
class WallHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& s = w.create("WallU");
        // Away from the origin, so rubble left at z = 50 must have taken its place from the
        // section.
        s.transform().setPosition({0, 0, 50});
        section = &s;
        for (int l = 0; l < 4; ++l) {
            GameObject& m = w.create("Level" + std::to_string(l + 1), &s);
            // Each model stands at its own x, 0 to 3, which shows whose place the rubble took.
            m.transform().setLocalPosition({static_cast<float>(l), 0, 0});
            m.setActive(l == 0);
            models[l] = &m;
        }
        GameObject& barRoot = w.create("WallHealthU");
        GameObject& b = w.create("Bar", &barRoot);
        // The bar's length is the health itself: x = 25 for 25 points.
        b.transform().setLocalScale({25, 3, 0});
        b.addComponent<MeshRenderer>().material().color = Color::green();
        bar = &b;
        GameObject& g = w.create("StoneGroundU");
        g.setActive(false);
        ground = &g;
        GameObject& snd = w.create("CollapseSound");
        sound = &snd.addComponent<AudioSource>();
        // Its length matters: the collapse test expects it still playing after 3 s and finished
        // after 4 s.
        sound->clip = AudioClip::silent("wall_collapse", 3.6f);

        wh = &s.addComponent<WallHealth>();
        wh->health = 25;
        wh->wall1 = models[0];
        wh->wall2 = models[1];
        wh->wall3 = models[2];
        wh->wall4 = models[3];
        wh->stoneGround = &g;
        wh->sound = sound;
        wh->healthBar = &b;
        // Pushed in level order, so the rubble of level l is at index l − 1.
        for (int l = 1; l <= 4; ++l) wh->DestroyedWalls.push_back(rubble(l));
    }
    Color barColor() { return bar->getComponent<MeshRenderer>()->material().color; }
    // The bar is shown and hidden through its parent, so the bar's own flag would not tell.
    bool barShown() { return bar->parent()->activeSelf(); }
    int showing() {   // the one active model (1 to 4), 0 if none or several
        int n = 0, which = 0;
        for (int l = 0; l < 4; ++l)
            if (models[l]->activeSelf()) ++n, which = l + 1;
        // With models 2 and 4 both active, n is 2 and which is 4: the answer is 0, not 4.
        return n == 1 ? which : 0;
    }
    // Leaves out rubble already marked as destroyed, so a repair counts as having cleared it.
    std::vector<GameObject*> rubbleLeft() {
        std::vector<GameObject*> out;
        for (auto* g : w.scene().objects())
            if (g->name().rfind("Rubble", 0) == 0 && !g->isDestroyed()) out.push_back(g);
        return out;
    }
    // Reads the component's own level by the field's name, so renaming that field means changing
    // this too.
    int level() { return test::fieldOf<int>(*wh, "upgrade"); }

    test::TestWorld w{1, 1.0f / 60.0f, false};
    // Plain pointers into the world's scene: they own nothing and hold only as long as w does.
    GameObject* section = nullptr;
    GameObject* models[4]{};
    GameObject *bar = nullptr, *ground = nullptr;
    AudioSource* sound = nullptr;
    WallHealth* wh = nullptr;
};

TEST_F(WallHealthTest, AHitShrinksTheBarAndTurnsItRedThenItFadesToGreen) {
    wh->Damage(7);
    EXPECT_FLOAT_EQ(wh->health, 18);
    const Vector3 s = bar->transform().localScale();
    // 25 − 7; only x follows the health, y and z keep the bar's thickness.
    EXPECT_FLOAT_EQ(s.x, 18);
    EXPECT_FLOAT_EQ(s.y, 3);
    EXPECT_FLOAT_EQ(s.z, 0);
    EXPECT_EQ(barColor(), Color::red());

    w.frame();   // 3 × 1/60 per frame
    // One frame moves 0.05 from red to green: 1 − 0.05 and 0 + 0.05.
    EXPECT_NEAR(barColor().r, 0.95f, 1e-5f);
    EXPECT_NEAR(barColor().g, 0.05f, 1e-5f);
    w.frames(19);   // a third of a second after the hit it reads green
    // Twenty steps of 0.05 make 1, but rounding may leave a trace of red, hence the tolerance.
    EXPECT_LE(barColor().r, 1e-4f);
    EXPECT_GE(barColor().g, 1 - 1e-4f);
    EXPECT_TRUE(section->activeSelf());
}

TEST_F(WallHealthTest, CollapsesAtExactlyZeroLeavingRubbleAndASoundHeardToItsEnd) {
    // 24.5 and 0.5 are exact in a float, so the two hits end at exactly 0 and not just beside it.
    wh->Damage(24.5f);
    w.frame();
    EXPECT_TRUE(section->activeSelf());
    wh->Damage(0.5f);
    ASSERT_EQ(wh->health, 0.0f);
    w.frame();
    EXPECT_FALSE(section->activeSelf());
    EXPECT_FALSE(barShown());
    auto left = rubbleLeft();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->name(), "Rubble1(Clone)");
    EXPECT_FLOAT_EQ(left[0]->transform().position().z, 50);
    EXPECT_TRUE(sound->isPlaying());
    // 3 s of a 3.6 s clip; the further second below takes it past its end.
    w.seconds(3.0f);   // the section is inactive, the sound goes on
    EXPECT_TRUE(sound->isPlaying());
    w.seconds(1.0f);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(rubbleLeft().size(), 1u);   // it collapses once
}

TEST_F(WallHealthTest, ASectionLeavesAtMostOneRubbleHoweverOftenItFalls) {
    struct Step {
        const char* what;
        std::function<void()> act;
        size_t rubble;   ///< rubble left after the step and a frame
    };
    // Shows the section first, since the last collapse left it inactive, then hits it with more
    // than any level's health here.
    auto collapse = [&] {
        section->setActive(true);
        wh->Damage(1000);
    };
    auto repair = [&] {
        section->setActive(true);
        wh->reset();
    };
    // Repairs before upgrading, as the section may be lying in rubble.
    auto upgrade = [&] {
        section->setActive(true);
        wh->reset();
        wh->UpgradeWall();
    };
    // The steps run in order on one section, each starting from what the one before left behind.
    const Step steps[] = {
        {"first collapse", collapse, 1},  {"repair", repair, 0},
        {"second collapse", collapse, 1}, {"repair", repair, 0},
        {"third collapse", collapse, 1},
        // Shown again without a repair (a continue of the lost round) and brought down again.
        {"collapse again unrepaired", collapse, 1},
        {"upgrade", upgrade, 0},          {"collapse at level 2", collapse, 1},
        {"new game", [&] { section->setActive(true); wh->gameReset(); }, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // Without this frame a hit section would not yet have collapsed.
        w.frame();
        EXPECT_EQ(rubbleLeft().size(), s.rubble);
    }
}

TEST_F(WallHealthTest, RubbleMatchesTheModelShowing) {
    wh->reset();
    wh->UpgradeWall();
    wh->reset();
    wh->UpgradeWall();   // level 3
    // Level 3 has 75 points, so this takes it to −25.
    wh->Damage(100);
    w.frame();
    auto left = rubbleLeft();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->name(), "Rubble3(Clone)");
    EXPECT_FLOAT_EQ(left[0]->transform().position().x, 2);   // Level3's own spot
}

TEST_F(WallHealthTest, RepairOfACollapsedLevelTwoSection) {
    wh->reset();
    wh->UpgradeWall();
    // From 50 to −10.
    wh->Damage(60);
    w.frame();
    ASSERT_FALSE(section->activeSelf());
    wh->Damage(7);   // a catapult shot still in flight
    // Damage still counts on a fallen section: −10 − 7.
    EXPECT_FLOAT_EQ(wh->health, -17);

    section->setActive(true);   // the repair activates the section first
    wh->reset();
    // The repair sets the full 50 of level 2; added to −17 it would give 33.
    EXPECT_FLOAT_EQ(wh->health, 50);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 50);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(barColor(), Color::green());
    EXPECT_EQ(showing(), 2);
    // One more frame shows that the repaired section does not fall again.
    w.frame();
    EXPECT_TRUE(section->activeSelf());
}

// Each row: a repair then an upgrade from the level before it.
struct UpgradeRow {
    int levelAfter;
    // Health straight after the upgrade, before another repair.
    float health;
    int model;
    bool stoneGround;
    // Health after a further repair, 25 × levelAfter.
    float repairAfter;
};

TEST_F(WallHealthTest, UpgradesUpToLevelFourAndBeyond) {
    // Up to level 4 the upgrade itself fills the health to the new level's full value. Beyond that
    // the model stays the fourth and the health stays as the repair before left it: going to level
    // 5 keeps 100, and only the next repair gives 125.
    const UpgradeRow rows[] = {
        {2, 50, 2, false, 50},  {3, 75, 3, false, 75},     {4, 100, 4, true, 100},
        {5, 100, 4, true, 125}, {6, 125, 4, true, 150},
    };
    for (const auto& r : rows) {
        wh->reset();
        wh->UpgradeWall();
        EXPECT_EQ(level(), r.levelAfter);
        EXPECT_FLOAT_EQ(wh->health, r.health) << "to level " << r.levelAfter;
        EXPECT_FLOAT_EQ(bar->transform().localScale().x, r.health);
        EXPECT_EQ(showing(), r.model);
        EXPECT_EQ(ground->activeSelf(), r.stoneGround);
        EXPECT_TRUE(barShown());
        wh->reset();
        EXPECT_FLOAT_EQ(wh->health, r.repairAfter);
    }
}

TEST_F(WallHealthTest, UpgradeKeepsTheBarColour) {
    wh->Damage(1);
    wh->UpgradeWall();
    // No frame runs after the hit, so the fade plays no part: the upgrade leaves the colour alone,
    // whereas a repair turns the bar green.
    EXPECT_EQ(barColor(), Color::red());
}

TEST_F(WallHealthTest, GameStartReturnsALevelFourSectionToLevelOneWithoutStoneGround) {
    // Three upgrades take level 1 to level 4, the first with stone ground.
    for (int i = 0; i < 3; ++i) {
        wh->reset();
        wh->UpgradeWall();
    }
    ASSERT_TRUE(ground->activeSelf());
    wh->Damage(30);
    wh->reset();
    // 100 again after 70: an ordinary repair keeps the level.
    EXPECT_FLOAT_EQ(wh->health, 100);
    wh->gameReset();
    EXPECT_EQ(level(), 1);
    EXPECT_FLOAT_EQ(wh->health, 25);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 25);
    EXPECT_EQ(showing(), 1);
    EXPECT_FALSE(ground->activeSelf());
    EXPECT_EQ(barColor(), Color::green());
    // Repairing once more shows that the level itself went back, or this would give 100 again.
    wh->reset();
    EXPECT_FLOAT_EQ(wh->health, 25);
}

TEST(WallRules, FullHealthAndModels) {
    EXPECT_FLOAT_EQ(wallFullHealth(1), 25);
    EXPECT_FLOAT_EQ(wallFullHealth(4), 100);
    // 25 × 7: full health goes on growing although the models stop at 4.
    EXPECT_FLOAT_EQ(wallFullHealth(7), 175);
    EXPECT_EQ(wallModelAfterUpgrade(1), 2);
    EXPECT_EQ(wallModelAfterUpgrade(3), 4);
    // 0 stands for no new model: from level 4 on the one showing stays.
    EXPECT_EQ(wallModelAfterUpgrade(4), 0);
    EXPECT_EQ(wallModelAfterUpgrade(9), 0);
}

TEST(WallRules, BarFadeIsUnclampedAndLeavesGreenAlone) {
    EXPECT_EQ(barFade(Color::green(), 0.1f), Color::green());
    // A step of 0.1 s moves each colour by 3 × 0.1 = 0.3: red goes from 0.1 to −0.2, green from
    // 0.9 to 1.2.
    const Color c = barFade({0.1f, 0.9f, 0, 1}, 0.1f);
    EXPECT_NEAR(c.r, -0.2f, 1e-6f);
    EXPECT_NEAR(c.g, 1.2f, 1e-6f);
    EXPECT_EQ(c.b, 0);
}

}  // namespace
}  // namespace bk
