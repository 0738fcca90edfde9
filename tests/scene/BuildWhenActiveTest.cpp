#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace bk;

namespace {
// Notes its enable hooks, so the build's place before them shows.
class EnableNote final : public Behaviour {
    BK_COMPONENT(EnableNote)
public:
    std::vector<std::string>* journal = nullptr;

private:
    void onEnable() override { journal->push_back("enable"); }
};
}  // namespace

// A part built when its object is first shown: not while it or an ancestor is inactive, once
// when it becomes active in the hierarchy, before that activation's enable hooks, and never again.
TEST(BuildWhenActive, RunsOnceAtTheFirstActivationBeforeEnableHooks) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    std::vector<std::string> journal;
    GameObject& wall = w.create("Wall");
    GameObject& level = w.create("Level", &wall);
    {
        BuildScope scope(w.scene());   // the enable hook waits for the journal
        level.addComponent<EnableNote>().journal = &journal;
    }
    journal.clear();
    wall.setActive(false);
    level.buildWhenActive([&](GameObject& g) { journal.push_back("build " + g.name()); });
    EXPECT_TRUE(journal.empty());

    level.setActive(false);
    wall.setActive(true);
    level.setActive(true);   // shown: through itself, under an active parent
    level.setActive(false);
    level.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"build Level", "enable", "enable"}));

    journal.clear();
    GameObject& shown = w.create("Shown", &wall);
    shown.buildWhenActive([&](GameObject&) { journal.push_back("at once"); });
    GameObject& child = w.create("Child", &wall);
    child.setActive(true);
    wall.setActive(false);
    child.buildWhenActive([&](GameObject&) { journal.push_back("child"); });
    w.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"at once"}));
    wall.setActive(true);   // through an ancestor, in the order of the children
    EXPECT_EQ(journal, (std::vector<std::string>{"at once", "enable", "child"}));
}
