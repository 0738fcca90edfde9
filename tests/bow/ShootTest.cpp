/*
 * Plays the bow through touches and frames and checks the arrow released, the zoom, the cool-down,
 * the special arrows and the pause guard. SetUp hangs Shoot on a camera with its sounds, arrow
 * templates, bow strings and buttons; a test then holds and lifts touch 0 and reads the newest
 * clone in the scene. Timers, stock and earlier arrows carry over between shots of one test, so a
 * test that expects a second shot first waits out the reload.
 */
#include <gtest/gtest.h>

#include "game/bow/FireArrowAmmo.h"
#include "game/bow/Shoot.h"
#include "game/bow/Stick.h"
#include "game/castle/Upgrades.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/ui/Ui.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

using test::fieldOf;

// The camera rig of the tower without gravity or collisions: the tests read the release impulse
// straight from the arrow's velocity (mass 1, so velocity = impulse).
class ShootTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& rig = w.create("Aim");
        rig.transform().setPosition({0, 44, 0});
        cam = &w.create("Main Camera", &rig);
        cam->setTag("MainCamera");
        cam->transform().setLocalPosition({0, 0, -2});
        camera = &cam->addComponent<Camera>();
        camera->fieldOfView = 80;
        cam->addComponent<Upgrades>();
        // Two audio sources sit on the same object, so the tests keep a pointer to each instead of
        // looking them up by type.
        twang = &cam->addComponent<AudioSource>();
        twang->clip = AudioClip::silent("twang", 0.5f);
        creak = &cam->addComponent<AudioSource>();
        // At 3 s the creak outlasts the short touch in the cool-down test, so silence there means
        // it was stopped, not that it ran out.
        creak->clip = AudioClip::silent("creak", 3);
        shoot = &cam->addComponent<Shoot>();
        shoot->bowString = twang;
        shoot->BowCreak = creak;
        shoot->arrow = {"Arrow", [](GameObject& g) { arrowParts(g); }};
        shoot->FArrow = {"FlameArrow", [](GameObject& g) {
                             arrowParts(g);
                             g.scene().createObject("Flame", &g);
                         }};
        // The oil arrow gets a body but no Stick and no mesh; GetCharge and visible cannot be used
        // on it.
        shoot->OArrow = {"OilArrow", [](GameObject& g) { g.addComponent<Rigidbody>().useGravity = false; }};
        display = &w.create("DisplayArrow");
        display->addComponent<MeshRenderer>();
        drawn = &w.create("DrawStringDefault");
        drawn->addComponent<MeshRenderer>();
        loose = &w.create("LooseStringDefault");
        // The display arrow and drawn string start visible and the loose one hidden: the look of a
        // bow ready to shoot, which a release swaps.
        loose->addComponent<MeshRenderer>().visible = false;
        shoot->displayArrow = display;
        shoot->DrawStringDefault = drawn;
        shoot->LooseStringDefault = loose;
        fireButton = &w.create("FireArrowButton");
        oilButton = &w.create("OilArrowButton");
        shoot->fireArrowButton = fireButton;
        shoot->oilArrowButton = oilButton;
        // 2 marks the default bow as equipped. The strings change on a release only with such a
        // bow, as the test with the value 1 shows.
        w.settings.setInt("bowDefault", 2);
    }

    // The shared parts of the plain and the fire arrow. Stick holds the charge that the release
    // tests read back, and gravity is off so that the velocity stays equal to the impulse.
    static void arrowParts(GameObject& g) {
        g.setTag("Arrow");
        g.addComponent<Rigidbody>().useGravity = false;
        g.addComponent<MeshRenderer>();
        g.addComponent<Stick>();
    }

    /// Holds touch 0 for n frames (the first reads Began) and lifts it in the frame after.
    void holdAndRelease(int n) {
        w.touchDown();
        w.frames(n);
        w.touchUp();
        w.frame();
    }
    // Lists arrows of the three kinds in scene order. Tests take back() as the latest shot, and
    // arrows from earlier releases stay in the list.
    std::vector<GameObject*> shots() {
        std::vector<GameObject*> out;
        for (GameObject* g : w.scene().objects())
            if (g->name() == "Arrow(Clone)" || g->name() == "FlameArrow(Clone)" || g->name() == "OilArrow(Clone)")
                out.push_back(g);
        return out;
    }
    bool visible(GameObject* g) { return g->getComponent<MeshRenderer>()->visible; }
    // Returns a reference into the component, so a test can set the draw time in seconds as well
    // as read it.
    float& touchTimer() { return fieldOf<float>(*shoot, "touchTimer"); }

    test::TestWorld w{1, 1.0f / 60.0f, false};
    GameObject *cam = nullptr, *display = nullptr, *drawn = nullptr, *loose = nullptr;
    GameObject *fireButton = nullptr, *oilButton = nullptr;
    Camera* camera = nullptr;
    AudioSource *twang = nullptr, *creak = nullptr;
    Shoot* shoot = nullptr;
};

// Expected values at strength 68: a draw of d seconds, from 0.2 up to 1, gives an impulse of 68 ×
// (1 + d) and a charge of 1 + d / 2. 30 frames are 0.5 s, hence 102 and 1.25. RulesTest.cpp has a
// different DrawCase; the unnamed namespaces keep the two apart.
struct DrawCase {
    int heldFrames;
    float impulse, charge;
};

TEST_F(ShootTest, TapAndChargedReleases) {
    // Held frames at 60 per second: 1 is a tap, 30 half a draw, 60 a full one, 90 capped at a full one.
    const DrawCase cases[] = {{1, 68, 1}, {30, 102, 1.25f}, {60, 136, 1.5f}, {90, 136, 1.5f}};
    for (const DrawCase& c : cases) {
        w.seconds(1);      // ready again
        touchTimer() = 0;  // a draw from rest (the fallen-back charge may sit a little below 0)
        size_t before = shots().size();
        holdAndRelease(c.heldFrames);
        auto all = shots();
        ASSERT_EQ(all.size(), before + 1) << c.heldFrames;
        GameObject* a = all.back();
        Vector3 v = a->getComponent<Rigidbody>()->velocity();
        EXPECT_NEAR(v.z, c.impulse, 0.01f) << c.heldFrames;
        EXPECT_NEAR(v.x, 0, 1e-4f);
        EXPECT_NEAR(v.y, 0, 1e-4f);
        // This has to be the first GetCharge call on the arrow: it hands the charge out and leaves
        // 1 behind, so a read added above it would break this check.
        EXPECT_NEAR(a->getComponent<Stick>()->GetCharge(), c.charge, 1e-3f) << c.heldFrames;
        EXPECT_FLOAT_EQ(a->getComponent<Stick>()->GetCharge(), 1) << "the charge goes to the first caller only";
        // 10 units along the view from the camera at (0, 44, -2).
        Vector3 p = a->transform().position();
        EXPECT_NEAR(p.z, 8, 1e-4f);
        EXPECT_NEAR(p.y, 44, 1e-4f);
    }
}

TEST_F(ShootTest, ReleaseAtExactlyTwoTenthsIsCharged) {
    w.touchDown();
    w.frame();
    // Set by hand because adding up sixtieths may not land on 0.2 exactly. The release frame adds
    // no draw time, or the impulse would be 68 × 1.2167 = 82.7 instead of 81.6.
    touchTimer() = 0.2f;
    w.touchUp();
    w.frame();
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_NEAR(shots()[0]->getComponent<Rigidbody>()->velocity().z, 81.6f, 1e-3f);
    EXPECT_FLOAT_EQ(shots()[0]->getComponent<Stick>()->GetCharge(), 1.1f);
}

TEST_F(ShootTest, FieldOfViewFollowsTheDraw) {
    w.touchDown();
    w.frame();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
    w.frames(29);   // 0.5 s of draw
    EXPECT_NEAR(camera->fieldOfView, 75, 0.01f);
    w.frames(60);   // held on past a full draw
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-3f);
    w.touchUp();
    w.frame();
    // A draw of 1 is back at 0 after 0.5 s. If the timer had run on to 1.5 it would still be at
    // 0.3 here, and the view at 78.2.
    w.seconds(0.6f);   // falls back at 2 per second
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
}

TEST_F(ShootTest, CoolDownAtLevelOneFireRate) {
    // The tap starts the level 1 reload of 0.75 s; the frame counts below are measured from this
    // release.
    holdAndRelease(1);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_FALSE(visible(display));
    EXPECT_FALSE(visible(drawn));
    EXPECT_TRUE(visible(loose));
    EXPECT_FALSE(creak->isPlaying());
    // A touch that begins 0.33 s and ends 0.5 s after the release: the creak plays, no charge, no arrow.
    w.frames(19);
    w.touchDown();
    w.frame();
    EXPECT_TRUE(creak->isPlaying());
    w.frames(9);
    // A touch during the reload builds up no charge, though the timer may sit slightly below 0.
    EXPECT_LE(touchTimer(), 0.0f);
    w.touchUp();
    w.frame();   // 0.5 s after the release
    EXPECT_EQ(shots().size(), 1u);
    EXPECT_FALSE(creak->isPlaying());
    w.frames(14);   // 0.733 s
    EXPECT_FALSE(visible(display));
    // Frame 45 after the release is 0.75 s, so the bow is ready again between the previous check
    // at frame 44 and this one at 46.
    w.frames(2);    // 0.767 s
    EXPECT_TRUE(visible(display));
    EXPECT_TRUE(visible(drawn));
    EXPECT_FALSE(visible(loose));
}

// The display arrow is hidden on a release even without an equipped bow; just the strings keep
// their state.
TEST_F(ShootTest, NoEquippedBowLeavesTheStringsAlone) {
    w.settings.setInt("bowDefault", 1);
    holdAndRelease(1);
    EXPECT_FALSE(visible(display));
    EXPECT_TRUE(visible(drawn));
    EXPECT_FALSE(visible(loose));
}

TEST_F(ShootTest, SpecialArrowStockAndSelection) {
    shoot->AddFireArrow();
    shoot->AddFireArrow();
    shoot->AddOilArrow();
    // The buttons follow the stock in Shoot's update, so a frame has to run before they are read.
    w.frame();
    EXPECT_TRUE(fireButton->activeSelf());
    EXPECT_TRUE(oilButton->activeSelf());

    shoot->FireArrow();
    shoot->OilArrow();   // refused: a fire arrow is selected
    holdAndRelease(1);
    EXPECT_EQ(shots().back()->name(), "FlameArrow(Clone)");
    // Selecting costs nothing: the stock drops from 2 to 1 on the release, and the refused oil
    // arrow stays in stock.
    EXPECT_EQ(shoot->GetFireArrow(), 1);
    EXPECT_EQ(shoot->GetOilArrow(), 1);

    w.seconds(1);
    holdAndRelease(1);
    EXPECT_EQ(shots().back()->name(), "Arrow(Clone)") << "the selection lasts one release";

    w.seconds(1);
    shoot->OilArrow();
    holdAndRelease(1);
    EXPECT_EQ(shots().back()->name(), "OilArrow(Clone)");
    EXPECT_EQ(shoot->GetOilArrow(), 0);
    // One more frame lets the buttons catch up with the stock that the release has just used.
    w.frame();
    EXPECT_TRUE(fireButton->activeSelf());
    EXPECT_FALSE(oilButton->activeSelf());
}

TEST_F(ShootTest, SelectionWithoutStockFiresAPlainArrow) {
    shoot->AddFireArrow();
    shoot->FireArrow();
    shoot->reset();   // back from the game over: stock gone, selection kept
    holdAndRelease(1);
    EXPECT_EQ(shots().back()->name(), "Arrow(Clone)");
    EXPECT_EQ(shoot->GetFireArrow(), 0);
    // The release clears the selection even though it had no fire arrow to spend, so fire arrows
    // bought later are not shot unasked.
    EXPECT_FALSE(fieldOf<bool>(*shoot, "FireA"));
    EXPECT_FALSE(fireButton->activeSelf());
}

TEST_F(ShootTest, AmmoLabelShowsTheStock) {
    GameObject& label = w.create("Count");
    label.addComponent<Text>();
    // The label gets the camera object and finds the stock through the Shoot on it.
    label.addComponent<FireArrowAmmo>().MainCamera = cam;
    shoot->AddFireArrow();
    shoot->AddFireArrow();
    shoot->AddFireArrow();
    w.frame();
    EXPECT_EQ(label.getComponent<Text>()->text, "3");
}

TEST_F(ShootTest, PauseButtonReleasesNothing) {
    GameObject& canvas = w.create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& pause = w.create("Pause", &canvas);
    pause.addComponent<RectTransform>().place({0, 1}, {300, 300});   // top left, away from the shots
    Ref<Shoot> ref = shoot;
    pause.addComponent<Button>().addListener([ref] { ref->pausePressed(); });
    // The press is a touch like any other, so without the pausePressed call its end would release
    // an arrow.
    ASSERT_TRUE(w.press("Canvas/Pause"));
    EXPECT_TRUE(shots().empty());
    EXPECT_FALSE(fieldOf<bool>(*shoot, "pauseButtonPressed"));
    // The guard lasts one frame: the next touch shoots.
    holdAndRelease(1);
    EXPECT_EQ(shots().size(), 1u);
}

TEST_F(ShootTest, ShootFlagReleasesWithoutATouch) {
    shoot->shoot = true;
    w.frame();
    EXPECT_EQ(shots().size(), 1u);
    // The flag is used up by the frame that shoots, so setting it once gives one arrow.
    EXPECT_FALSE(shoot->shoot);
    EXPECT_TRUE(twang->isPlaying());
}

TEST_F(ShootTest, PausedTimersStand) {
    holdAndRelease(1);
    w.time().setTimeScale(0);
    // Frames still run at time scale 0, but game time stands, so two seconds of them take nothing
    // off the reload.
    w.seconds(2);
    EXPECT_FALSE(visible(display)) << "the cool-down does not run while paused";
    w.time().setTimeScale(1);
    w.seconds(1);
    EXPECT_TRUE(visible(display));
}

}  // namespace
}  // namespace bk
