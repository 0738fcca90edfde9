#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/SameBits.h"
#include "tests/support/TestWorld.h"

using namespace bk;

namespace {

// Kept world values are compared with sameBits: they must be exactly what composing them again gives.

/// Root / Mid / Leaf with turned, scaled and moved poses at every level.
struct Chain {
    GameObject *root, *mid, *leaf;
    Chain(test::TestWorld& w, const std::string& prefix) {
        root = &w.create(prefix + "Root");
        mid = &w.create(prefix + "Mid", root);
        leaf = &w.create(prefix + "Leaf", mid);
        root->transform().setLocalPosition({3.1f, -2, 7.3f});
        root->transform().setLocalEulerAngles({10, 33.3f, -4});
        root->transform().setLocalScale({1.5f, 0.7f, 2});
        mid->transform().setLocalPosition({-1.3f, 0.4f, 2.2f});
        mid->transform().setLocalEulerAngles({-20, 71, 5.5f});
        mid->transform().setLocalScale({0.3f, 1.1f, -0.9f});
        leaf->transform().setLocalPosition({0.7f, 5, -3});
        leaf->transform().setLocalEulerAngles({1, 2, 3});
    }
};

void expectSameWorld(const Transform& kept, const Transform& fresh, const std::string& what) {
    EXPECT_TRUE(sameBits(kept.position(), fresh.position())) << what;
    EXPECT_TRUE(sameBits(kept.rotation(), fresh.rotation())) << what;
    EXPECT_TRUE(sameBits(kept.lossyScale(), fresh.lossyScale())) << what;
    EXPECT_TRUE(sameBits(kept.inverseTransformPoint({1, 2, 3}), fresh.inverseTransformPoint({1, 2, 3}))) << what;
    EXPECT_TRUE(sameBits(kept.transformPoint({1, 2, 3}), fresh.transformPoint({1, 2, 3}))) << what;
}

}  // namespace

// Every world value read once is kept; each kind of change anywhere on the chain must be seen by
// the leaf, whose values are compared with a twin chain given the same change but never read
// before it (so composed from nothing).
TEST(Transform, KeptWorldValuesFollowEveryChangeOnTheChain) {
    using Change = std::function<void(Chain&)>;
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"root moved", [](Chain& c) { c.root->transform().setLocalPosition({9, 9, 9}); }},
        {"root turned", [](Chain& c) { c.root->transform().setLocalEulerAngles({0, 90, 0}); }},
        {"root scaled", [](Chain& c) { c.root->transform().setLocalScale({2, 2, 2}); }},
        {"mid placed in the world", [](Chain& c) { c.mid->transform().setPosition({1, 2, 3}); }},
        {"mid turned in the world", [](Chain& c) { c.mid->transform().setRotation(Quaternion::euler(5, 6, 7)); }},
        {"mid scaled", [](Chain& c) { c.mid->transform().setLocalScale({1, 1, 1}); }},
        {"leaf moved", [](Chain& c) { c.leaf->transform().setPosition({-4, 0, 4}); }},
        {"leaf turned", [](Chain& c) { c.leaf->transform().rotate(0, 45, 0); }},
        {"leaf scaled", [](Chain& c) { c.leaf->transform().setLocalScale({3, 3, 3}); }},
        {"mid re-parented to the world", [](Chain& c) { c.mid->transform().setParent(nullptr); }},
        {"mid re-parented keeping its local pose", [](Chain& c) { c.mid->transform().setParent(nullptr, false); }},
        {"leaf re-parented to the root", [](Chain& c) { c.leaf->transform().setParent(&c.root->transform()); }},
        {"root turned about a point", [](Chain& c) { c.root->transform().rotateAround({1, 0, 0}, {0, 1, 0}, 30); }},
    };
    int n = 0;
    for (const auto& k : cases) {
        test::TestWorld w(1, 1.0f / 60.0f, false);
        std::string p = std::to_string(n++);
        Chain kept(w, "K" + p), fresh(w, "F" + p);
        // Read (and keep) every level's world values, then change the chain.
        for (GameObject* g : {kept.root, kept.mid, kept.leaf}) expectSameWorld(g->transform(), g->transform(), k.what);
        k.change(kept);
        k.change(fresh);
        expectSameWorld(kept.leaf->transform(), fresh.leaf->transform(), k.what);
        expectSameWorld(kept.mid->transform(), fresh.mid->transform(), k.what);
        // And once more after a second change, with the values kept from the first.
        kept.mid->transform().setLocalPosition({0.5f, 0.5f, 0.5f});
        fresh.mid->transform().setLocalPosition({0.5f, 0.5f, 0.5f});
        expectSameWorld(kept.leaf->transform(), fresh.leaf->transform(), std::string(k.what) + ", then mid moved");
    }
}

TEST(Transform, TheChangeCountMovesWithTheChainOnly) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    Chain c(w, "");
    GameObject& other = w.create("Other");
    uint64_t before = c.leaf->transform().changedAt();
    other.transform().setLocalPosition({1, 1, 1});
    (void)c.leaf->transform().position();
    EXPECT_EQ(c.leaf->transform().changedAt(), before);
    c.root->transform().setLocalScale({1, 1, 1});
    EXPECT_GT(c.leaf->transform().changedAt(), before);
}
