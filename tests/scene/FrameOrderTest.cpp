#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

using namespace bk;

namespace {
// Records every hook it receives into a shared journal.
class Recorder final : public Behaviour {
    BK_COMPONENT(Recorder)
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag = "r";
    int handedData = 0;        ///< set by whoever instantiates it, before its start hook
    int dataSeenAtStart = -1;
    std::function<void()> onUpdate;

    void note(const std::string& what) { journal->push_back(tag + ":" + what); }

private:
    void start() override {
        dataSeenAtStart = handedData;
        note("start");
    }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void update() override {
        note("update");
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override { note("late"); }
    void onTriggerEnter(Collider&) override { note("trigger"); }
};

// A physics phase that reports one trigger to every recorder, so its place in the frame shows.
class FakePhysics final : public PhysicsSystem {
public:
    Collider* other = nullptr;
    void simulate(Services& s) override {
        for (Behaviour* b : s.scene->behaviours())
            if (b->isActiveAndEnabled() && other) Hooks::triggerEnter(*b, *other);
    }
};

struct Fixture : ::testing::Test {
    test::TestWorld w{1, 1.0f / 60.0f, false};
    std::vector<std::string> journal;

    // Inside a build scope the enable hook waits until the fields are set, as in a template.
    Recorder& recorder(GameObject& g, std::string tag) {
        BuildScope scope(w.scene());
        Recorder& r = g.addComponent<Recorder>();
        r.journal = &journal;
        r.tag = std::move(tag);
        return r;
    }
};
}  // namespace

TEST_F(Fixture, OneFrameRunsUiPhysicsStartUpdateLateThenDestruction) {
    auto physics = std::make_unique<FakePhysics>();
    GameObject& colliderHolder = w.create("Other");
    physics->other = &colliderHolder.addComponent<BoxCollider>();
    w.engine.setPhysics(std::move(physics));

    GameObject& canvas = w.create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& button = w.create("Button", &canvas);
    button.addComponent<RectTransform>().stretch();
    button.addComponent<Button>().addListener([&] { journal.push_back("ui:press"); });

    GameObject& a = w.create("A");
    Recorder& ra = recorder(a, "a");
    GameObject& b = w.create("B");
    Recorder& rb = recorder(b, "b");
    Ref<GameObject> bRef = &b;
    rb.onUpdate = [&] { w.scene().destroy(&b); };
    ra.onUpdate = [&] {
        // A destroyed object reads null at once but stays in memory until the frame ends.
        if (journal.back() == "b:update") journal.push_back(bRef ? "b:alive" : "b:gone");
    };
    journal.clear();

    w.touchDown(0.5f, 0.5f);
    w.frame();
    w.touchUp();
    w.frame();

    std::vector<std::string> want = {
        // frame 1: physics before start, start before the first update, late after all updates
        "a:trigger", "b:trigger", "a:start", "b:start", "a:update", "b:update", "b:disable", "a:late",
        // frame 2: the press resolves before anything else; b is gone
        "ui:press", "a:trigger", "a:update", "a:late"};
    EXPECT_EQ(journal, want);
    EXPECT_FALSE(bRef);
}

TEST_F(Fixture, InstanceStartsAfterTheCallerHandsItData) {
    Template t{"Thing", [&](GameObject& root) { recorder(root, "t"); }};
    GameObject& spawner = w.create("Spawner");
    Recorder& rs = recorder(spawner, "s");
    Recorder* made = nullptr;
    rs.onUpdate = [&] {
        if (made) return;
        GameObject* g = w.scene().instantiate(t, {1, 2, 3}, Quaternion::euler(0, 90, 0));
        EXPECT_EQ(g->name(), "Thing(Clone)");
        made = g->getComponent<Recorder>();
        made->handedData = 7;
    };
    w.frames(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->dataSeenAtStart, 7);
    // Enable ran inside instantiate; start and the first update wait for the next frame.
    std::vector<std::string> want = {"s:enable", "s:start", "s:update", "t:enable", "s:late",
                                     "t:start",  "s:update", "t:update", "s:late",  "t:late"};
    EXPECT_EQ(journal, want);
    EXPECT_NEAR(made->transform().position().y, 2, 1e-5);
}

TEST_F(Fixture, DestroyingAParentTakesItsChildrenAndItsHandlesReadNull) {
    GameObject& p = w.create("Parent");
    GameObject& c = w.create("Child", &p);
    Recorder& r = recorder(c, "c");
    Ref<GameObject> pRef = &p, cRef = &c;
    Ref<Recorder> rRef = &r;
    w.frame();
    w.scene().destroy(&p);
    EXPECT_FALSE(pRef);
    EXPECT_FALSE(cRef);
    EXPECT_FALSE(rRef);
    w.frame();
    EXPECT_EQ(w.scene().find("Parent"), nullptr);
    EXPECT_TRUE(w.scene().objects().empty());
}

TEST_F(Fixture, DestroyingOneComponentKeepsTheObject) {
    GameObject& g = w.create("G");
    Recorder& r = recorder(g, "g");
    Ref<Recorder> rRef = &r;
    w.frame();
    w.scene().destroy(&r);
    EXPECT_FALSE(rRef);
    EXPECT_EQ(g.getComponent<Recorder>(), nullptr);
    journal.clear();
    w.frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(w.scene().find("G"), &g);
}

TEST_F(Fixture, DeactivatingAParentDisablesTheSubtreeAndStopsItsHooks) {
    GameObject& p = w.create("P");
    GameObject& c = w.create("C", &p);
    recorder(c, "c");
    w.frame();
    journal.clear();
    p.setActive(false);
    w.frame();
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    p.setActive(true);
    std::vector<std::string> want = {"c:disable", "c:enable"};
    EXPECT_EQ(journal, want);
}

TEST_F(Fixture, TagSearchSkipsInactiveAndKeepsCreationOrder) {
    for (const char* n : {"E1", "E2", "E3"}) w.create(n).setTag("Enemy");
    w.scene().find("E2")->setActive(false);
    auto found = w.scene().findGameObjectsWithTag("Enemy");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "E1");
    EXPECT_EQ(found[1]->name(), "E3");
    // Paths reach inactive objects; a bare name finds only active ones.
    GameObject& child = w.create("Deep", w.scene().find("E1"));
    EXPECT_EQ(w.scene().find("E1/Deep"), &child);
}

TEST_F(Fixture, TimeScaleStopsGameTimeAndLongFramesAreClamped) {
    w.time().setTimeScale(0);
    w.frame();
    EXPECT_EQ(w.time().deltaTime(), 0);
    EXPECT_GT(w.time().unscaledDeltaTime(), 0);
    w.time().setTimeScale(0.3f);
    w.engine.frame(2.0f);  // a stall of two seconds moves the game by at most 0.1 s of real time
    EXPECT_NEAR(w.time().deltaTime(), 0.03f, 1e-6);
}

namespace {
// A hook inherited from a base of the behaviour's own, and behaviours with only one of the two
// per-frame hooks: the frame stops calling the do-nothing ones, never the others.
class Stepper : public Behaviour {
    BK_COMPONENT(Stepper)
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    std::function<void()> onStart;

protected:
    void start() override {
        journal->push_back(tag + ":start");
        if (onStart) onStart();
    }
    void update() override { journal->push_back(tag + ":update"); }
};
class InheritsUpdate final : public Stepper {
    BK_COMPONENT(InheritsUpdate)
};
class LateOnly final : public Behaviour {
    BK_COMPONENT(LateOnly)
public:
    std::vector<std::string>* journal = nullptr;

private:
    void lateUpdate() override { journal->push_back("late"); }
};
}  // namespace

TEST_F(Fixture, StartsInCreationOrderAndHooksWithoutABodyAreLeftOut) {
    GameObject& a = w.create("A");
    auto& inherits = a.addComponent<InheritsUpdate>();
    inherits.journal = &journal;
    inherits.tag = "i";
    GameObject& sleeper = w.create("Sleeper");
    sleeper.setActive(false);
    auto& late = sleeper.addComponent<LateOnly>();
    late.journal = &journal;
    auto& woken = sleeper.addComponent<Stepper>();
    woken.journal = &journal;
    woken.tag = "w";
    Stepper* made = nullptr;
    // A start hook that makes another behaviour: its start runs in the same frame, after it.
    inherits.onStart = [&] {
        made = &w.create("Made").addComponent<Stepper>();
        made->journal = &journal;
        made->tag = "m";
    };
    w.frames(2);
    sleeper.setActive(true);
    w.frames(2);
    std::vector<std::string> want = {"i:start", "m:start", "i:update", "m:update",   // frame 1
                                     "i:update", "m:update",                         // frame 2
                                     "w:start", "i:update", "w:update", "m:update", "late",   // frame 3
                                     "i:update", "w:update", "m:update", "late"};    // frame 4
    EXPECT_EQ(journal, want);
}

// Behaviours switched off, or destroyed while switched off, leave the walks; the rest keep their
// creation order through the frames after, and one switched on again takes its old place.
TEST_F(Fixture, WalksKeepCreationOrderAsBehavioursGoAndComeBack) {
    GameObject& a = w.create("A");
    GameObject& b = w.create("B");
    GameObject& c = w.create("C");
    GameObject& d = w.create("D");
    recorder(a, "a");
    Recorder& rb = recorder(b, "b");
    recorder(c, "c");
    recorder(d, "d");
    w.frame();
    c.setActive(false);
    w.scene().destroy(&rb);
    b.setActive(false);   // destroyed, then switched off in the same frame
    w.frame();
    journal.clear();
    w.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "d:update", "a:late", "d:late"}));
    journal.clear();
    c.setActive(true);
    w.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c:enable", "a:update", "c:update", "d:update", "a:late", "c:late",
                                                 "d:late"}));
}
