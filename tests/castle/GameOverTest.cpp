/*
 * Plays real rounds in the shared fixture, brings the tower's health to zero and follows what
 * comes after. The first test steps through the slowed fall to the game over view; the second goes
 * on from there with a continue and replays the lost round. Damage only lowers the health: the
 * fall itself starts and advances in the frames that follow, so each check depends on how far the
 * world has been stepped. The end of the fall is recognised by the health component being
 * disabled.
 */
#include "game/castle/WallHealth.h"
#include "game/flow/GameOver.h"
#include "tests/rounds/RoundFixture.h"

namespace bk {
namespace {

using test::fieldOf;
using GameOverTest = test::RoundFixture;

TEST_F(GameOverTest, TheFallSlowsTimeFadesToBlackAndSwitchesToTheGameOverView) {
    startGame();
    w.seconds(1);
    // Enemies must be present now, or finding none after the switch would prove nothing.
    ASSERT_GT(enemies(), 0);
    GameObject* fade = w.scene().findPath("FadeCanvas/FadeToBlack");
    GameObject* aim = w.scene().findPath("Camera Container/Aim");
    auto alpha = [&] { return fade->getComponent<Image>()->color.a; };
    // More than the full 100, so the health passes zero and has to be brought back to it.
    health->Damage(130);
    w.frame();
    EXPECT_FLOAT_EQ(health->health, 0);   // from −30
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.3f);
    // A reference to the component's own timer, so the loops below see it advance without reading
    // it again.
    auto& death = fieldOf<float>(*health->gameObject().getComponent<GameOver>(), "DeathTimer");
    // 0.5 s of game time is 0.5 / 0.3 s of real time: the screen is black then.
    while (death < 0.49f) w.frame();
    // The alpha is twice the timer: 0.98 at 0.49, and full at 0.5.
    EXPECT_NEAR(alpha(), 2 * death, 1e-4f);
    w.seconds(0.05f);
    EXPECT_GE(alpha(), 1.0f);
    // Black already, but not yet switched. The loop below waits for the switch, and its limit of
    // 1.1 ends it should the switch never come.
    EXPECT_TRUE(health->enabled());
    while (health->enabled() && death < 1.1f) w.frame();

    // The switch, at one second of game time.
    EXPECT_FALSE(health->enabled());
    // Compared whole, so an alpha that ran past 1 during the fade must have been set back.
    EXPECT_EQ(fade->getComponent<Image>()->color, Color::black());
    // Back at zero, so another fall would start its count afresh.
    EXPECT_FLOAT_EQ(death, 0);
    EXPECT_FLOAT_EQ(health->health, 100);
    EXPECT_EQ(enemies(), 0);
    for (const char* bar : {"WallHealthU", "WallHealthD", "WallHealthL", "WallHealthR"})
        EXPECT_FALSE(w.scene().findPath(bar)->activeSelf()) << bar;
    EXPECT_FALSE(w.scene().findPath("Canvas/TowerHealth")->activeSelf());
    EXPECT_EQ(action(), 0);
    EXPECT_FALSE(w.scene().findPath("Canvas/Crosshair")->activeSelf());
    GameObject* broken = w.scene().findWithTag("BrokenTower");
    ASSERT_TRUE(broken);
    // The suffix marks an instance made from a template.
    EXPECT_EQ(broken->name(), "CastleBroken(Clone)");
    EXPECT_FALSE(roundOver->enabled());
    EXPECT_TRUE(w.scene().findPath("EndCamera")->activeSelf());
    EXPECT_TRUE(w.scene().findPath("Screens/SpinScreen")->activeSelf());
    EXPECT_FALSE(tower->getComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(spawner->activeSelf());
    EXPECT_FALSE(w.scene().findPath("Bows")->activeSelf());
    EXPECT_FALSE(aim->activeSelf());
    ASSERT_TRUE(w.press("Screens/SpinScreen/SkipButton"));
    // The round that was lost. The controller's own count runs one ahead during play, as the next
    // test shows.
    EXPECT_EQ(w.scene().findPath("Screens/EndScreen/FinalRound")->getComponent<Text>()->text, "Final Round: 1");
    // Nothing runs the fall again while the view shows.
    w.seconds(2);
    EXPECT_EQ(w.scene().findGameObjectsWithTag("BrokenTower").size(), 1u);
}

TEST_F(GameOverTest, AContinueReplaysTheLostRoundWithTheSameTotal) {
    startGame();
    w.seconds(1);
    killAll();
    w.seconds(2);
    ASSERT_TRUE(screen->activeSelf());
    // Pays for the wall upgrade, which the continue must keep.
    upgrades->increaseMoney(20);
    upgrades->upgradeWall();
    ASSERT_TRUE(w.press("Canvas/EndOfRound/NextRound"));
    w.seconds(1);   // round 2 under way, with arrows in the field
    // One more than the round being played.
    ASSERT_EQ(controller->GetRound(), 3);
    shoot->shoot = true;
    w.frames(2);
    ASSERT_FALSE(w.scene().findGameObjectsWithTag("Arrow").empty());
    // Read after the upgrade is paid for, so that a second reward for round 1 would show as a
    // difference.
    const int money = upgrades->getMoney();

    health->Damage(100);
    while (health->enabled()) w.frame();
    health->setEnabled(true);   // as the prize wheel's extra life does
    health->gameObject().getComponent<GameOver>()->Continue();
    // Enemies and arrows must be gone as soon as Continue returns; the rest is checked after a
    // frame.
    EXPECT_EQ(enemies(), 0);
    EXPECT_TRUE(w.scene().findGameObjectsWithTag("Arrow").empty());
    w.frame();
    EXPECT_FALSE(w.scene().findWithTag("BrokenTower"));
    EXPECT_TRUE(w.scene().findPath("Camera Container/Aim")->activeSelf());
    EXPECT_FALSE(w.scene().findPath("EndCamera")->activeSelf());
    EXPECT_FALSE(w.scene().findPath("Screens/SpinScreen")->activeSelf());
    EXPECT_TRUE(screen->activeSelf());   // straight to the upgrades, the round not paid twice
    EXPECT_TRUE(spawner->activeSelf());
    EXPECT_TRUE(roundOver->enabled());
    EXPECT_TRUE(tower->getComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(w.scene().findPath("Bows")->activeSelf());
    EXPECT_FLOAT_EQ(health->health, 100);
    // The tower's bar stays hidden on the upgrade screen, while the walls' bars are back.
    EXPECT_FALSE(w.scene().findPath("Canvas/TowerHealth")->activeSelf());
    for (const char* bar : {"WallHealthU", "WallHealthD", "WallHealthL", "WallHealthR"})
        EXPECT_TRUE(w.scene().findPath(bar)->activeSelf()) << bar;
    EXPECT_EQ(action(), 1);
    // Stepped back from 3 to 2, so the next press starts round 2 again and not round 3.
    EXPECT_EQ(controller->GetRound(), 2);
    EXPECT_EQ(upgrades->getMoney(), money);
    EXPECT_EQ(upgrades->GetWallUpgrade(), 2);
    // Time passes on the upgrade screen, in case a reward should arrive late.
    w.seconds(3);
    EXPECT_EQ(upgrades->getMoney(), money);

    // The lost round again: round 2, a total of 4.
    ASSERT_TRUE(w.press("Canvas/EndOfRound/NextRound"));
    EXPECT_EQ(controller->GetRound(), 3);
    float total = 0;
    // Only the sum is fixed, so the four sides are added whatever share each one gets.
    for (const char* s : {"SpawnU", "SpawnD", "SpawnL", "SpawnR"}) total += budget(s);
    EXPECT_FLOAT_EQ(total, 4);   // handed out in this frame, after the spawn points' updates
    w.seconds(3);
    EXPECT_GE(enemies(), 2);
}

}  // namespace
}  // namespace bk
