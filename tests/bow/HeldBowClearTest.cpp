#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

// The held bow as the player sees it in the whole castle scene: every vertex of what is shown of
// it, projected by the camera that draws it, against the crosshair and the space round it.
class HeldBowClear : public ::testing::Test {
protected:
    void SetUp() override { launch("bowDefault"); }
    /// A fresh game with this bow equipped.
    void launch(const char* bow) {
        w = std::make_unique<test::TestWorld>();
        for (const char* key : {"bowDefault", "bow1", "bow2", "bow3", "bowBranch"}) w->settings.setInt(key, 1);
        w->settings.setInt(bow, 2);
        w->buildCastle();
        bowCam = w->scene().find("Aim/Bow Camera");   // before the rig is put in its container
        hand = w->scene().find("Bows/Hand");
        crosshair = w->scene().find("Canvas/Crosshair");
        ASSERT_TRUE(bowCam && hand && crosshair);
        ASSERT_TRUE(w->startGame());
    }
    static Quaternion tilted(float down) { return Quaternion::angleAxis(90 - down, {1, 0, 0}); }
    float width() { return static_cast<float>(w->engine.input().screen().width); }
    float height() { return static_cast<float>(w->engine.input().screen().height); }

    /// The pixels the shown meshes of the held bow cover (origin top left, y down).
    Rect bowRect() {
        const Transform& c = bowCam->transform();
        const float tanY = std::tan(bowCam->getComponent<Camera>()->fieldOfView * 0.5f * 3.1415927f / 180);
        const float W = width(), H = height();
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        std::vector<const GameObject*> todo{hand};
        while (!todo.empty()) {
            const GameObject* g = todo.back();
            todo.pop_back();
            for (const GameObject* ch : g->children())
                if (ch->activeSelf()) todo.push_back(ch);
            const auto* r = g->getComponent<MeshRenderer>();
            if (!r || !r->visible || !r->mesh) continue;
            for (const Vector3& v : r->mesh->positions) {
                const Vector3 p = Quaternion::inverse(c.rotation()) * (g->transform().transformPoint(v) - c.position());
                EXPECT_GT(p.z, 0.1f);
                const float x = W / 2 * (1 + p.x / (p.z * tanY * W / H)), y = H / 2 * (1 - p.y / (p.z * tanY));
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        return {left, top, right - left, bottom - top};
    }
    /// The crosshair grown by its own size on every side.
    Rect around() {
        const Rect c = UiSystem::screenRectOf(*crosshair, width(), height());
        return {c.x - c.w, c.y - c.h, 3 * c.w, 3 * c.h};
    }
    std::unique_ptr<test::TestWorld> w;
    GameObject *bowCam = nullptr, *hand = nullptr, *crosshair = nullptr;
};

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(HeldBowClear, ClearOfTheCrosshairAndInViewFromTwentyUpToSeventyDown) {
    const struct {
        int w, h;
    } screens[] = {{390, 844}, {844, 390}, {1280, 720}};
    // The longbow, and the crossbow with its limbs across.
    for (const char* equipped : {"bowDefault", "bow2"}) {
        launch(equipped);
        for (const auto& s : screens) {
            w->engine.input().screen().width = s.w;
            w->engine.input().screen().height = s.h;
            for (bool drawn : {false, true}) {
                for (float down = -20; down <= 70; down += 10) {
                    w->setGyro(tilted(down));
                    w->seconds(1.5f);   // the bow's lag behind the pitch settles
                    if (drawn) {
                        w->touchDown();
                        w->seconds(1.2f);   // a full draw: the view zoomed to 60°, the string pulled back
                    }
                    const Rect bow = bowRect(), keep = around();
                    const std::string what = std::string(equipped) + " " + std::to_string(s.w) + "x" +
                                             std::to_string(s.h) + (drawn ? " drawn " : " ") +
                                             std::to_string(static_cast<int>(down)) + " down";
                    EXPECT_FALSE(overlap(bow, keep)) << what << ": bow " << bow.x << "," << bow.y << " " << bow.w << "x"
                                                     << bow.h << ", crosshair's neighbourhood " << keep.x << "," << keep.y
                                                     << " " << keep.w << "x" << keep.h;
                    // In view: most of the bow is on the screen.
                    const float seenW = std::min(bow.x + bow.w, width()) - std::max(bow.x, 0.0f);
                    const float seenH = std::min(bow.y + bow.h, height()) - std::max(bow.y, 0.0f);
                    EXPECT_GT(seenW * seenH, 0.6f * bow.w * bow.h) << what;
                    if (drawn) {
                        w->touchUp();
                        w->seconds(1.5f);
                    }
                }
            }
        }
    }
}

TEST_F(HeldBowClear, LowerAndFurtherAsideLookingDown) {
    w->engine.input().screen().width = 390;
    w->engine.input().screen().height = 844;
    w->setGyro(tilted(0));
    w->seconds(1.5f);
    const Rect level = bowRect();
    w->setGyro(tilted(60));
    w->seconds(1.5f);
    const Rect down = bowRect();
    EXPECT_GT(down.y, level.y + 40);   // lower on the screen
    // and further from the crosshair in the middle
    const auto gap = [](const Rect& r) {
        const float dx = std::max(0.0f, r.x - 195), dy = std::max(0.0f, r.y - 422);
        return std::sqrt(dx * dx + dy * dy);
    };
    EXPECT_GT(gap(down), gap(level) + 20);
}

}  // namespace
}  // namespace bk
