// The bow store of the castle scene, opened and used through its real buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/flow/Store.h"
#include "platform/audio/Audio.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// Builds a castle scene, presses the store's buttons in it and compares the outcome with the
// stored settings, the active objects, the labels and the colours. The settings link the steps: a
// bow's key holds 1 when it is owned and 2 when it is equipped, and reads 0 when nothing is
// stored. Tests on the fixture call start() first, because it creates the world and finds the
// store that the other helpers and checks use. The last two tests build worlds of their own, since
// they look at the scene without opening the store.
const char* const kKeys[5] = {"bowDefault", "bow1", "bow2", "bow3", "bowBranch"};
// Runs parallel to kKeys: the index is the bow's choice number, so choice 4 has the settings key
// "bowBranch" and the button "BowBranch". Keep both arrays in the same order.
const char* const kEntries[5] = {"bowDefault", "Bow1", "Bow2", "Bow3", "BowBranch"};

class StoreTest : public ::testing::Test {
protected:
    /// A fresh castle scene with these stored settings, the store opened from the start screen.
    void start(const std::map<std::string, int>& stored) {
        // Replaces the world of an earlier call, so a test may call start() once per case.
        // Pointers into the old scene are dead afterwards, which is why store is looked up again
        // below.
        w = std::make_unique<test::TestWorld>();
        // Stored before the scene is built, so that whatever reads settings while loading finds
        // these values. Keys left out stay unset, as on a first run.
        for (const auto& [k, v] : stored) w->settings.setInt(k, v);
        w->buildCastle();
        store = w->scene().findPath("Screens/Store")->getComponent<Store>();
        ASSERT_TRUE(store);
        w->frame();
        ASSERT_TRUE(w->press("StartMenu/StartScreen/StoreButton"));
    }
    GameObject* find(const std::string& path) { return w->scene().findPath(path); }
    /// The start screen's bow models that are shown.
    std::string startModelsShown() {
        std::string shown;
        // Joins the keys of all shown models, so a result equal to one key proves that exactly
        // that bow is shown. With two models showing it would be something like "bowDefaultbow2",
        // and with none it is empty.
        for (const char* k : kKeys)
            if (find(std::string("StartMenu/StartScreen/BowDisplay/Stand/") + k)->activeSelf()) shown += k;
        return shown;
    }
    /// The floating texts under the store's coin counter.
    std::vector<Text*> floatingTexts() {
        std::vector<Text*> out;
        // Looks at direct children only, so a Text on the Coins object itself is not counted.
        // Children already marked destroyed are skipped.
        for (GameObject* c : find("Screens/Store/Coins")->children())
            if (!c->isDestroyed())
                if (auto* t = c->getComponent<Text>()) out.push_back(t);
        return out;
    }
    std::unique_ptr<test::TestWorld> w;
    Store* store = nullptr;
};

TEST_F(StoreTest, EnterAndExitSwitchScreensAndMusic) {
    start({});
    EXPECT_TRUE(find("Screens/Store")->activeSelf());
    EXPECT_TRUE(find("Screens/StoreBowDisplay")->activeSelf());
    EXPECT_FALSE(find("StartMenu/StartScreen")->activeSelf());
    ASSERT_TRUE(w->press("Screens/Store/BackButton"));
    EXPECT_FALSE(find("Screens/Store")->activeSelf());
    EXPECT_FALSE(find("Screens/StoreBowDisplay")->activeSelf());
    EXPECT_TRUE(find("StartMenu/StartScreen")->activeSelf());
}

TEST_F(StoreTest, BuyBowCases) {
    using S = std::map<std::string, int>;
    // Each row is a complete before and after. In the Branch row 250 coins less 200 leave 50, the
    // equipped bow1 drops from 2 to 1, and bowBranch becomes 2.
    const struct {
        const char* what;
        S before;
        int choice;
        S after;   // every bow key and the coins
        const char* floating;   // the text shown on a purchase, or "" for none
    } cases[] = {
        {"one coin short", {{"coins", 9}}, 1, {{"coins", 9}, {"bowDefault", 2}}, ""},
        {"exactly the price", {{"coins", 10}}, 1, {{"coins", 0}, {"bowDefault", 1}, {"bow1", 2}}, "-10"},
        {"an owned bow is equipped free",
         {{"coins", 100}, {"bow1", 1}},
         1,
         {{"coins", 100}, {"bowDefault", 1}, {"bow1", 2}},
         ""},
        {"the equipped bow: nothing",
         {{"coins", 100}, {"bowDefault", 1}, {"bow1", 2}},
         1,
         {{"coins", 100}, {"bowDefault", 1}, {"bow1", 2}},
         ""},
        {"Branch with 250 while DarkWood is equipped",
         {{"coins", 250}, {"bowDefault", 1}, {"bow1", 2}},
         4,
         {{"coins", 50}, {"bowDefault", 1}, {"bow1", 1}, {"bowBranch", 2}},
         "-200"},
        {"the default bow, never charged",
         {{"coins", 5}, {"bowDefault", 1}, {"bow2", 2}, {"bow3", 1}},
         0,
         {{"coins", 5}, {"bowDefault", 2}, {"bow2", 1}, {"bow3", 1}},
         ""},
        {"no such bow", {{"coins", 500}}, 5, {{"coins", 500}, {"bowDefault", 2}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.before);
        // Choices 0 to 4 have a button to press. Choice 5 has none and would index past kEntries,
        // so it goes straight to BuyBow.
        if (c.choice >= 0 && c.choice < 5) ASSERT_TRUE(w->press(std::string("Screens/Store/") + kEntries[c.choice]));
        else store->BuyBow(c.choice);
        // Coins are always entered, even at 0, while bow keys enter only when they are not 0. A
        // row in the table must therefore list "coins" and leave out the bows that are not owned.
        S after = {{"coins", w->settings.getInt("coins")}};
        std::string equipped;
        for (const char* k : kKeys) {
            if (w->settings.getInt(k) != 0) after[k] = w->settings.getInt(k);
            if (w->settings.getInt(k) == 2) equipped = k;
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(startModelsShown(), equipped);
        auto texts = floatingTexts();
        // Tests the first character, which is the terminating zero when no text is expected.
        if (*c.floating) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]->text, c.floating);
            const Color c = texts[0]->color;   // red, already fading
            // Alpha is set to 1 on the copy because the fade has already changed it; only red,
            // green and blue are compared.
            EXPECT_EQ((Color{c.r, c.g, c.b, 1}), Color::red());
        } else {
            EXPECT_TRUE(texts.empty());
        }
    }
}

TEST_F(StoreTest, APurchasePlaysItsSoundAndTheDisplaysFollow) {
    start({{"coins", 60}});
    ASSERT_TRUE(w->press("Screens/Store/Bow2"));
    // Checked first, because a null clip could otherwise match a shot that has no clip either.
    ASSERT_TRUE(store->purchase);
    bool played = false;
    for (GameObject* c : find("Screens/Store")->children())
        if (auto* src = c->getComponent<AudioSource>())
            for (const auto& shot : src->oneShots()) played |= shot.clip == store->purchase;
    EXPECT_TRUE(played);
    // The store's display shows the new bow from its next frame on, the start screen once back.
    w->frame();
    EXPECT_TRUE(find("Screens/StoreBowDisplay/Stand/bow2")->activeSelf());
    EXPECT_FALSE(find("Screens/StoreBowDisplay/Stand/bowDefault")->activeSelf());
    ASSERT_TRUE(w->press("Screens/Store/BackButton"));
    EXPECT_EQ(startModelsShown(), "bow2");
}

TEST_F(StoreTest, EntriesShowOwnershipInColourAndLabel) {
    // 150 coins lie between Banana's 100 and Branch's 200, so one scene shows all four looks:
    // owned, equipped, affordable and too dear.
    start({{"bowDefault", 1}, {"bow1", 1}, {"bow2", 2}, {"coins", 150}});
    w->frame();
    const Color white = Color::rgb8(255, 255, 255, 225), green = Color::rgb8(100, 255, 100, 225),
                gold = Color::rgb8(255, 196, 64, 235), slate = Color::rgb8(96, 100, 112, 200);
    const struct {
        const char* entry;
        Color colour;
        const char* label;
    } cases[] = {
        {"bowDefault", white, "Default"},   // the default bow's label is never touched
        {"Bow1", white, "DarkWood"},
        {"Bow2", green, "Crossbow"},
        {"Bow3", gold, "Banana\n100 coins"},      // 150 coins buy it
        {"BowBranch", slate, "Branch\n200 coins"},   // but not this one
    };
    for (const auto& c : cases) {
        GameObject* e = find(std::string("Screens/Store/") + c.entry);
        EXPECT_EQ(e->getComponent<Image>()->color, c.colour) << c.entry;
        EXPECT_EQ(e->find("Label")->getComponent<Text>()->text, c.label) << c.entry;
    }
    // The default bow reads equipped for any value but 1.
    w->settings.setInt("bowDefault", 2);
    // The entry needs a frame to take up the changed setting. bow2 still holds 2 here, so the
    // default bow is judged by its own value alone.
    w->frame();
    EXPECT_EQ(find("Screens/Store/bowDefault")->getComponent<Image>()->color, green);
}

TEST(StoreIcons, EachBowHasAnIconOfItsOwnInTheAtlas) {
    std::set<std::string> atlas;
    std::ifstream list(assetPath("icons/icons.txt"));
    // Takes the first word of each line as the icon's name; getline then consumes the rest, so the
    // next read starts on a new line.
    for (std::string name, rest; list >> name && std::getline(list, rest);) atlas.insert(name);
    // A list that could not be opened also leaves the set empty, and stopping here avoids one
    // misleading failure per bow.
    ASSERT_FALSE(atlas.empty());
    test::TestWorld w;
    w.buildCastle();
    std::set<std::string> seen;
    for (const char* entry : {"bowDefault", "Bow1", "Bow2", "Bow3", "BowBranch"}) {
        const std::string icon = w.scene().findPath(std::string("Screens/Store/") + entry + "/Icon")->getComponent<Image>()->sprite;
        EXPECT_TRUE(atlas.count(icon)) << entry << ": " << icon << " is not in the atlas";
        // insert reports false in second when the name is already in the set, which exposes an
        // icon used by two entries.
        EXPECT_TRUE(seen.insert(icon).second) << entry << " shares its icon " << icon;
    }
}

TEST(StartScreenBow, FirstRunThenASecondStart) {
    test::TestWorld first;
    first.buildCastle();
    first.frame();
    EXPECT_EQ(first.settings.getInt("bowDefault"), 2);
    EXPECT_FLOAT_EQ(first.settings.getFloat("volume"), 0.33f);
    EXPECT_TRUE(first.scene().findPath("StartMenu/StartScreen/BowDisplay/Stand/bowDefault")->activeSelf());

    // A separate world whose settings are filled before the scene is built, as after an earlier
    // session. The stored volume of 0.7 must survive loading instead of being replaced by the
    // first run's 0.33.
    test::TestWorld second;
    second.settings.setInt("bowDefault", 1);
    second.settings.setInt("bow3", 2);
    second.settings.setFloat("volume", 0.7f);
    second.buildCastle();
    second.frame();
    EXPECT_FLOAT_EQ(second.settings.getFloat("volume"), 0.7f);
    EXPECT_TRUE(second.scene().findPath("StartMenu/StartScreen/BowDisplay/Stand/bow3")->activeSelf());
    EXPECT_FALSE(second.scene().findPath("StartMenu/StartScreen/BowDisplay/Stand/bowDefault")->activeSelf());
}

}  // namespace
}  // namespace bk
