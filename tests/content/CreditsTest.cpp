// The Credits panel: its list is ASSETS.md's rows, it opens from Options and scrolls to its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "content/Credits.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollArea.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    size_t at = line.find('|');
    while (at != std::string::npos) {
        size_t next = line.find('|', at + 1);
        if (next == std::string::npos) break;
        std::string c = line.substr(at + 1, next - at - 1);
        c.erase(0, c.find_first_not_of(' '));
        c.erase(c.find_last_not_of(' ') + 1);
        cells.push_back(c);
        at = next;
    }
    return cells;
}

/// As the game's fonts show it: no code marks, a plain dash for the long one.
std::string shown(std::string s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '`') continue;
        if (s.compare(i, 3, "\xe2\x80\x94") == 0) {
            out += '-';
            i += 2;
            continue;
        }
        out += s[i];
    }
    return out;
}

TEST(Credits, TheListIsEveryAssetRowOfAssetsMd) {
    const char* assets = std::getenv("BOWKEEP_ASSETS");
    ASSERT_NE(assets, nullptr);
    std::ifstream in(std::string(assets) + "/../ASSETS.md");
    ASSERT_TRUE(in) << "ASSETS.md beside " << assets;
    // Every table's rows after its heading and rule: name first, author and licence last.
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool inTable = false, pastRule = false;
    while (std::getline(in, line)) {
        if (line.rfind("|", 0) != 0) {
            inTable = pastRule = false;
            continue;
        }
        if (!inTable) {
            inTable = true;
            continue;
        }
        if (!pastRule) {
            pastRule = true;
            continue;
        }
        rows.push_back(cellsOf(line));
    }
    const auto credits = assetCredits();
    ASSERT_EQ(credits.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i][0]);
        ASSERT_EQ(rows[i].size(), 4u);
        EXPECT_EQ(credits[i].name, shown(rows[i][0]));
        EXPECT_EQ(credits[i].author, shown(rows[i][2]));
        EXPECT_EQ(credits[i].licence, shown(rows[i][3]));
        EXPECT_NE(std::string(credits[i].origin), "");
    }
    // A few rows read by hand.
    struct Known {
        const char* section;
        const char* name;
        const char* author;
        const char* licence;
    };
    const Known known[] = {
        {"Sound effects", "wall_collapse.ogg", "Wildfire Games", "CC-BY-SA 3.0"},
        {"Sound effects", "click.ogg", "TicTacShutUp", "CC-BY 3.0"},
        {"Music", "battle.ogg", "Bowkeep (ours)", "CC0"},
        {"Icons", "crossbow", "game-icons authors", "CC-BY 3.0"},
    };
    for (const Known& k : known) {
        bool found = false;
        for (const AssetCredit& c : credits)
            if (std::string(c.name) == k.name) {
                found = true;
                EXPECT_EQ(std::string(c.section), k.section);
                EXPECT_EQ(std::string(c.author), k.author);
                EXPECT_EQ(std::string(c.licence), k.licence);
            }
        EXPECT_TRUE(found) << k.name;
    }
}

class CreditsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.input().screen().width = 390;
        w.input().screen().height = 844;
        w.buildCastle();
        w.frame();
    }
    GameObject* find(const std::string& path) { return w.scene().findPath(path); }
    test::TestWorld w;
};

TEST_F(CreditsPanelTest, OpensFromOptionsAndScrollsToItsLastCredit) {
    ASSERT_TRUE(w.press("StartMenu/StartScreen/OptionsButton"));
    ASSERT_TRUE(w.press("Canvas/OptionsPanel/CreditsButton"));
    GameObject* panel = find("Canvas/CreditsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(find("Canvas/OptionsPanel")->activeSelf());

    // Every credit has its row, with its author and licence.
    const auto credits = assetCredits();
    const std::string last = "Canvas/CreditsPanel/List/Content/Credit" + std::to_string(credits.size());
    ASSERT_NE(find(last), nullptr);
    EXPECT_EQ(find(last + "/Licence")->getComponent<Text>()->text, credits.back().licence);
    EXPECT_EQ(find(last + "/Author")->getComponent<Text>()->text, std::string("by ") + credits.back().author);

    // Dragged up, then turned to its end by the wheel, the list shows its last row whole.
    GameObject* list = find("Canvas/CreditsPanel/List");
    auto* area = list->getComponent<ScrollArea>();
    w.touchDown(0.5f, 0.7f);
    w.frame();
    w.touchMove(0.5f, 0.4f);
    w.frame();
    w.touchUp();
    w.frame();
    EXPECT_GT(area->offset(), 0);
    w.feed().wheelTurned(-1000, {195, 422});   // the middle of the screen
    w.frame();
    Rect view = UiSystem::screenRectOf(*list, 390, 844), row = UiSystem::screenRectOf(*find(last), 390, 844);
    EXPECT_GE(row.y, view.y);
    EXPECT_LE(row.y + row.h, view.y + view.h + 0.01f);

    // Back leads to the options; opened again, the list starts at its top.
    ASSERT_TRUE(w.press("Canvas/CreditsPanel/BackButton"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(find("Canvas/OptionsPanel")->activeSelf());
    ASSERT_TRUE(w.press("Canvas/OptionsPanel/CreditsButton"));
    EXPECT_FLOAT_EQ(area->offset(), 0);
}

}  // namespace
}  // namespace bk
