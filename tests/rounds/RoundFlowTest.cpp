/*
 * Runs the round cycle in the full castle scene. Starting the game requests a round, the spawn
 * points send enemies, a field without live enemies runs a timer down, and then the end screen
 * pays the player and waits for the next-round button. The controller's counter is raised as a
 * round begins, so it reads one more than the round being played. Tests either start a real game
 * with startGame or stand on the tower and set the state by hand.
 */
#include <set>

#include "content/OilTemplates.h"
#include "game/enemies/Navigate.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Settings.h"
#include "tests/rounds/RoundFixture.h"

namespace bk {
namespace {

using test::fieldOf;
using RoundFlow = test::RoundFixture;

TEST_F(RoundFlow, BeforeTheGameStartsNoRoundRunsAndTheBowIsOff) {
    EXPECT_FALSE(spawner->activeSelf());
    EXPECT_FALSE(roundOver->enabled());
    EXPECT_FALSE(shoot->enabled());
    w.seconds(1);
    EXPECT_EQ(enemies(), 0);
    ASSERT_TRUE(w.press("StartMenu/StartScreen/StartButton"));
    w.seconds(3);   // the start camera's flight to the tower, then round 1
    EXPECT_TRUE(spawner->activeSelf());
    EXPECT_TRUE(roundOver->enabled());
    EXPECT_TRUE(shoot->enabled());
}

TEST_F(RoundFlow, RoundOneSoundsTheTrumpetAndSendsTwoVillagersFromTwoSides) {
    startGame();
    w.frames(3);
    EXPECT_EQ(controller->GetRound(), 2);
    EXPECT_EQ(action(), 2);
    auto* src = cam->getComponent<AudioSource>();
    ASSERT_FALSE(src->oneShots().empty());
    EXPECT_EQ(src->oneShots()[0].clip->name, "war_trumpet");
    EXPECT_FLOAT_EQ(src->pitch, 1);
    std::set<GameObject*> sides;
    for (GameObject* e : w.scene().findGameObjectsWithTag("Enemy")) {
        EXPECT_EQ(e->name(), "Vilager(Clone)");
        // Enemies are children of the spawn point that made them, so two different parents mean
        // two sides.
        sides.insert(e->parent());
    }
    EXPECT_EQ(enemies(), 2);
    EXPECT_EQ(sides.size(), 2u);
    EXPECT_FALSE(fieldOf<bool>(*cam->getComponent<ChestSpawner>(), "spawn"));   // odd rounds have none
}

TEST_F(RoundFlow, NewRoundTwiceBeforeTheUpdateStartsOneRound) {
    startGame();
    // The game start has already requested a round. Both requests must be served by the same
    // update, and the second frame below shows that none is left over.
    controller->NewRound();
    w.frame();
    EXPECT_EQ(controller->GetRound(), 2);
    w.frame();
    EXPECT_EQ(controller->GetRound(), 2);
}

TEST_F(RoundFlow, TheRoundEndsOneAndAHalfSecondsAfterTheFieldIsClearAndPays) {
    startGame();
    w.seconds(1);
    killAll();   // dying bodies (no Navigate) do not hold the round
    w.frame();
    // The bodies still carry the enemy tag here, yet the countdown runs; they are gone once the
    // screen shows.
    ASSERT_GT(enemies(), 0);
    // With the frame above this stays just under 1.5 seconds, and the 0.2 below goes past it.
    w.seconds(1.4f);
    EXPECT_FALSE(screen->activeSelf());
    w.seconds(0.2f);
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_EQ(enemies(), 0);
    // Round 1 has difficulty 2, so 6 × 2 div 5 gives 2 coins, and 1 + 10 gives 11 money.
    EXPECT_EQ(w.settings.getInt("coins"), 2);
    EXPECT_EQ(upgrades->getMoney(), 11);
    EXPECT_EQ(w.settings.getInt("highScore"), 1);
    EXPECT_EQ(w.scene().findPath("Canvas/EndOfRound/EndOfRoundText")->getComponent<Text>()->text, "End Of Round 1");
    EXPECT_EQ(floating(), std::vector<std::string>{"+11"});
    EXPECT_FALSE(shoot->enabled());
    EXPECT_EQ(action(), 1);
    EXPECT_FALSE(w.scene().findPath("Canvas/Crosshair")->activeSelf());
    w.frame();
    EXPECT_EQ(w.scene().findPath("Canvas/Money")->getComponent<Text>()->text, "Gold: 11");
    EXPECT_EQ(w.scene().findPath("Canvas/Coins")->getComponent<Text>()->text, "Coins: 2");
    EXPECT_EQ(w.scene().findPath("Canvas/HighScore")->getComponent<Text>()->text, "High Score: Round 1");
    // The screen pays once; the next-round button starts round 2 with a chest armed.
    w.seconds(3);
    EXPECT_EQ(upgrades->getMoney(), 11);
    ASSERT_TRUE(w.press("Canvas/EndOfRound/NextRound"));
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(controller->GetRound(), 3);
    EXPECT_TRUE(shoot->enabled());
    EXPECT_TRUE(fieldOf<bool>(*cam->getComponent<ChestSpawner>(), "spawn"));
}

TEST_F(RoundFlow, EnemyFreeMomentsAddUpOverTheRound) {
    startGame();
    w.frame();   // the first enemies come in the round's first frame
    // A reference to the live field, so later reads see the countdown without fetching it again.
    auto& timer = fieldOf<float>(*roundOver, "resetTimer");
    const float before = timer;
    // Hold the round with one live enemy for a second; nothing is counted meanwhile.
    w.seconds(1);
    EXPECT_FLOAT_EQ(timer, before);
    killAll();
    // One second of clear field is less than the 1.5 a round end needs, so the timer drops by 1
    // and the screen stays off.
    w.seconds(1);
    EXPECT_NEAR(timer, before - 1, 0.02f);
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(RoundFlow, TheEndOfARoundTakesBurningSpillsAndArrowsAndLeavesUnburntSpills) {
    startGame();
    w.frame();
    GameObject* burning = w.instantiate(oilSpillTemplate(), {60, 0, 60});
    GameObject* unburnt = w.instantiate(oilSpillTemplate(), {-60, 0, 60});
    // Refs turn empty when their object is destroyed, so they can be tested after the round end,
    // where the raw pointers could not.
    Ref<GameObject> b = burning, u = unburnt;
    shoot->shoot = true;   // an arrow into the field
    w.frames(2);
    ASSERT_FALSE(w.scene().findGameObjectsWithTag("Arrow").empty());
    // The two spills come from the same template; the active first child is what tells the burning
    // one from the other.
    burning->child(0)->setActive(true);
    killAll();
    w.seconds(2);
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_FALSE(b);
    EXPECT_TRUE(u);
    EXPECT_TRUE(w.scene().findGameObjectsWithTag("Arrow").empty());
    for (GameObject* g : w.scene().objects()) EXPECT_NE(g->name(), "ArrowAnchor");   // nothing left where they stuck
}

// The end of round n pays 6 × D div 5 coins and n + 10 money and keeps the best round reached.
TEST_F(RoundFlow, RewardsAndHighScoreOfRoundsOneToTen) {
    struct Row {
        int n, coins, money;
    };
    // Round 3 has difficulty 7: 42 div 5 is 8 coins, and 3 + 10 is 13 money.
    const Row rows[] = {{1, 2, 11},  {2, 4, 12},  {3, 8, 13},  {4, 10, 14}, {5, 13, 15},
                        {6, 16, 16}, {7, 19, 17}, {8, 21, 18}, {9, 25, 19}, {10, 27, 20}};
    onTheTower();   // no round is played; only its end is watched
    roundOver->setEnabled(true);
    // Rounds 1 to 6 must leave this score alone, and rounds 8 to 10 must raise it.
    w.settings.setInt("highScore", 7);
    for (const Row& r : rows) {
        // Writes the counter through the fixture's reference, one ahead, as it would read at the
        // end of round n.
        round() = r.n + 1;
        screen->setActive(false);
        // Coins and money pile up over the loop, so each round is judged by the difference.
        const int coins = w.settings.getInt("coins"), money = upgrades->getMoney();
        w.seconds(1.6f);
        ASSERT_TRUE(screen->activeSelf()) << "round " << r.n;
        EXPECT_EQ(w.settings.getInt("coins") - coins, r.coins) << "round " << r.n;
        EXPECT_EQ(upgrades->getMoney() - money, r.money) << "round " << r.n;
        EXPECT_EQ(w.settings.getInt("highScore"), std::max(7, r.n)) << "round " << r.n;
    }
}

}  // namespace
}  // namespace bk
