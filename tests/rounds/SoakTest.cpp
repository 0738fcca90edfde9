// The bot plays round after round in the whole castle scene; a lost game is continued as the prize
// wheel's extra life would. The scene must not grow: what a round leaves (arrows, anchors, spent
// effects, dead bodies) goes. BOWKEEP_SOAK_ROUNDS sets how many rounds (a few by default; `make
// soak` plays 30 under the sanitizer build).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <cstdio>
#include <cstdlib>

#include "content/CastleScene.h"
#include "game/castle/CastleHealth.h"
#include "game/flow/GameOver.h"
#include "game/rounds/AutoPlayer.h"
#include "game/rounds/SpawnController.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

int soakRounds() {
    const char* s = std::getenv("BOWKEEP_SOAK_ROUNDS");
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : 3;
}

TEST(Soak, TheBotPlaysRoundsAndTheSceneStaysBounded) {
    test::TestWorld w(7);
    w.buildCastle(SceneOptions{.autoplay = true});
    const int rounds = soakRounds();
    GameObject* spawner = w.scene().findPath("Spawner");
    GameObject* tower = w.scene().findWithTag("Tower");
    ASSERT_TRUE(spawner && tower);
    auto* controller = spawner->getComponent<SpawnController>();
    auto* health = tower->getComponent<CastleHealth>();
    GameObject* spin = w.scene().findPath("Screens/SpinScreen");
    ASSERT_TRUE(spin);

    w.seconds(3);
    const size_t atStart = w.scene().objects().size();
    size_t most = atStart, atRoundStart = atStart;
    int lastRound = controller->GetRound(), continues = 0, played = 1;
    // A round of the bot takes well under two minutes of game time; the bound only stops a stall.
    const long maxFrames = 60L * 180 * rounds;
    for (long f = 0; f < maxFrames && played <= rounds; ++f) {
        w.frame();
        most = std::max(most, w.scene().objects().size());
        if (spin->activeSelf() && !health->enabled()) {
            health->setEnabled(true);   // as the wheel's extra life does
            health->gameObject().getComponent<GameOver>()->Continue();
            ++continues;
        }
        if (controller->GetRound() != lastRound) {
            if (controller->GetRound() > lastRound) ++played;   // a continue lowers the counter instead
            lastRound = controller->GetRound();
            atRoundStart = w.scene().objects().size();
            std::printf("round %d (%d played): %zu objects at its start (%zu at the first, most so far %zu), %d continues\n",
                        lastRound - 1, played, atRoundStart, atStart, most, continues);
        }
    }
    if (std::getenv("BOWKEEP_SOAK_LIST")) {
        std::map<std::string, int> names;
        for (GameObject* g : w.scene().objects()) ++names[g->name()];
        for (auto& [n, c] : names)
            if (c > 3) std::printf("%5d %s\n", c, n.c_str());
    }
    EXPECT_GT(played, rounds) << "the bot played only " << played << " rounds";
    auto* bot = w.scene().findPath("AutoPlayer")->getComponent<AutoPlayer>();
    EXPECT_GT(bot->shots, 10 * rounds);
    // The scene of a round start is the bare scene plus what that round brings; it does not carry
    // what earlier rounds left.
    EXPECT_LT(atRoundStart, atStart + 400);
    EXPECT_LT(most, atStart + 2500);
}

}  // namespace
}  // namespace bk
