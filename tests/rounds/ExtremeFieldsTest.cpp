// Every number field of every behaviour can be written by a script. Set to the ends of its range
// (and to 0 and -1) in the middle of a game, the rules must not overflow, divide by zero or
// convert out of range while the bot plays on: the sanitizer build reports any such step.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <optional>

#include "content/CastleScene.h"
#include "game/rounds/AutoPlayer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

/// Writes `i` into every int field and `f` into every float field of every behaviour in the
/// scene, leaving the ints or the floats as they are when `i` or `f` is empty; returns how many
/// fields it wrote.
int setEveryNumberField(Scene& scene, std::optional<int> i, std::optional<float> f) {
    int written = 0;
    for (GameObject* g : scene.objects())
        for (auto& c : g->components()) {
            if (!dynamic_cast<Behaviour*>(c.get())) continue;
            Inspector in;
            c->inspect(in);
            for (const Inspector::Field& field : in.fields()) {
                if (field.getter) continue;
                if (auto* p = std::get_if<int*>(&field.ptr); p && i) **p = *i, ++written;
                else if (auto* q = std::get_if<float*>(&field.ptr); q && f) **q = *f, ++written;
            }
        }
    return written;
}

TEST(ExtremeFields, TheBotPlaysOnWithEveryNumberFieldAtTheEndsOfItsRange) {
    struct Case {
        const char* name;
        std::optional<int> i;
        std::optional<float> f;
    };
    // Whole numbers and floats at their ends apart as well as together: a counter at the largest
    // int only overflows while the float timers that drive it still run.
    const Case cases[] = {
        {"largest ints", INT_MAX, {}},
        {"smallest ints", INT_MIN, {}},
        {"ints just below the largest", INT_MAX - 1, {}},
        {"zero ints", 0, {}},
        {"minus one ints", -1, {}},
        {"largest floats", {}, FLT_MAX},
        {"smallest floats", {}, -FLT_MAX},
        {"zero floats", {}, 0.0f},
        {"largest of both", INT_MAX, FLT_MAX},
        {"smallest of both", INT_MIN, -FLT_MAX},
        {"minus one of both", -1, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // On the start screen, while the quality watchdog still counts frames.
            test::TestWorld w(11, 1.0f / 30.0f);
            w.buildCastle(SceneOptions{.autoplay = true});
            w.seconds(0.5f);
            EXPECT_GT(setEveryNumberField(w.scene(), c.i, c.f), 10);
            w.seconds(20);
        }
        test::TestWorld w(11, 1.0f / 30.0f);
        w.buildCastle(SceneOptions{.autoplay = true});
        w.seconds(12);   // the bot starts a game and round 1 is under way
        GameObject* spawner = w.scene().findPath("Spawner");
        ASSERT_TRUE(spawner && spawner->activeInHierarchy()) << "the bot has started a game";
        auto* bot = w.scene().findPath("AutoPlayer")->getComponent<AutoPlayer>();
        ASSERT_GT(bot->shots, 0);
        // Twice, so enemies and arrows made after the first write get the values too.
        for (int pass = 0; pass < 2; ++pass) {
            const int n = setEveryNumberField(w.scene(), c.i, c.f);
            EXPECT_GT(n, 10);
            w.seconds(15);
        }
        std::printf("%s: %zu objects after the bot played on\n", c.name, w.scene().objects().size());
    }
}

}  // namespace
}  // namespace bk
