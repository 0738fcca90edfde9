// The engine's promises about handles and the lifetime of destroyed objects.
#include <gtest/gtest.h>

#include "platform/render/Components.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

using namespace bk;

namespace {

/// Notes in a shared flag when its memory goes.
class Mortal final : public Behaviour {
    BK_COMPONENT(Mortal)
public:
    bool* gone = nullptr;
    ~Mortal() override {
        if (gone) *gone = true;
    }
};

/// Runs a function in its update or its late update.
class Hook final : public Behaviour {
    BK_COMPONENT(Hook)
public:
    std::function<void()> onUpdate, onLate;

private:
    void update() override {
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override {
        if (onLate) onLate();
    }
};

TEST(Handles, ADestroyedTargetReadsNullEvenWhenItsSlotIsReused) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& old = w.create("Old");
    Camera& oldCamera = old.addComponent<Camera>();
    Ref<GameObject> toObject = &old;
    Ref<Camera> toCamera = &oldCamera;
    w.scene().destroy(&old);
    // New objects and components take the freed slots, before and after the end of the frame.
    std::vector<Ref<GameObject>> fresh;
    for (int i = 0; i < 4; ++i) {
        GameObject& g = w.create("New" + std::to_string(i));
        g.addComponent<Camera>();
        fresh.emplace_back(&g);
        if (i == 1) w.frame();
    }
    EXPECT_EQ(toObject.get(), nullptr);
    EXPECT_EQ(toCamera.get(), nullptr);
    EXPECT_FALSE(toObject == fresh[0]);
    for (auto& r : fresh) EXPECT_NE(r.get(), nullptr);
}

TEST(Handles, ADestroyedObjectLivesToTheEndOfItsFrameAndIsGoneAfter) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    bool gone = false;
    GameObject& victim = w.create("Victim");
    victim.addComponent<Mortal>().gone = &gone;
    GameObject* raw = &victim;
    bool aliveInLate = false;
    std::string nameInLate;
    Hook& killer = w.create("Killer").addComponent<Hook>();
    killer.onUpdate = [&] { w.scene().destroy(raw); };
    // A pointer taken earlier in the frame may still be read for the rest of it.
    killer.onLate = [&] {
        if (!raw) return;
        aliveInLate = !gone;
        nameInLate = raw->name();
        raw = nullptr;
    };
    w.frame();
    EXPECT_TRUE(aliveInLate);
    EXPECT_EQ(nameInLate, "Victim");
    EXPECT_TRUE(gone) << "its memory goes at the end of the frame it was destroyed in";
    EXPECT_EQ(w.scene().find("Victim"), nullptr);
}

TEST(Handles, AHandleConvertsToADerivedTypeOnlyWhenTheTargetIsOne) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& g = w.create("G");
    Ref<Component> camera = &g.addComponent<Camera>();
    Ref<Camera> asCamera(camera);
    Ref<Button> asButton(camera);
    EXPECT_EQ(asCamera.get(), g.getComponent<Camera>());
    EXPECT_EQ(asButton.get(), nullptr) << "a Camera is no Button";
    static_assert(std::is_convertible_v<Ref<Camera>, Ref<Component>>, "up is implicit");
    static_assert(!std::is_convertible_v<Ref<Component>, Ref<Camera>>, "down is written out");
}

}  // namespace
