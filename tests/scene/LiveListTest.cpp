#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/Components.h"
#include "tests/support/TestWorld.h"

using namespace bk;

namespace {
std::vector<const Light*> lights(const Scene& s) {
    std::vector<const Light*> out;
    for (const Light* l : s.live<Light>()) out.push_back(l);
    std::sort(out.begin(), out.end());
    return out;
}
std::vector<const Light*> sorted(std::vector<const Light*> v) {
    std::sort(v.begin(), v.end());
    return v;
}
}  // namespace

// The backends draw what the scene's live lists hold, so every way a component goes on or off
// must reach them, and nothing freed may stay in them.
TEST(LiveList, FollowsEnablingActivationAndDestruction) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& a = w.create("A");
    Light& la = a.addComponent<Light>();
    GameObject& rig = w.create("Rig");
    GameObject& b = w.create("B", &rig);
    Light& lb = b.addComponent<Light>();
    EXPECT_EQ(lights(w.scene()), sorted({&la, &lb}));
    EXPECT_TRUE(w.scene().live<Camera>().empty());

    la.setEnabled(false);
    EXPECT_EQ(lights(w.scene()), sorted({&lb}));
    rig.setActive(false);   // the parent takes its child out
    EXPECT_TRUE(lights(w.scene()).empty());
    la.setEnabled(true);
    rig.setActive(true);
    EXPECT_EQ(lights(w.scene()), sorted({&la, &lb}));

    w.scene().destroy(&la);   // one component
    EXPECT_EQ(lights(w.scene()), sorted({&lb}));
    w.scene().destroy(&rig);   // a parent and its child
    EXPECT_TRUE(lights(w.scene()).empty());
    w.frame();
}

TEST(LiveList, ABuildScopeDefersGoingLiveButNotDestruction) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& keep = w.create("Keep");
    Light& lk = keep.addComponent<Light>();
    GameObject* built = nullptr;
    {
        BuildScope scope(w.scene());
        built = &w.create("Built");
        built->addComponent<Light>();
        EXPECT_EQ(lights(w.scene()), sorted({&lk}));   // not yet
        w.scene().destroy(&keep);                      // gone at once, even inside the scope
        EXPECT_TRUE(lights(w.scene()).empty());
    }
    EXPECT_EQ(lights(w.scene()).size(), 1u);
    w.frame();   // frees the destroyed object; the list holds only the built light
    EXPECT_EQ(lights(w.scene()), sorted({built->getComponent<Light>()}));
}
