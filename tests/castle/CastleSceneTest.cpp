/*
 * Builds the whole castle scene in a test world and checks that its objects, found by name or tag,
 * are joined up and react as a round needs. The first tests read the built scene or press keys;
 * later ones let enemies bring a wall section down and compare the wall models with their rubble.
 * Each test makes its own world, so no setting or damage passes from one to the next. A world must
 * be set up before buildCastle, and input shows its effect only after a frame has run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/audio/MusicPlayer.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/rounds/Spawn.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "content/CastleScene.h"
#include "content/WallModels.h"
#include "platform/render/Components.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk {
namespace {

TEST(CastleScene, SpawnPointsFaceTheirWallSections) {
    test::TestWorld w;
    w.buildCastle();
    // One suffix ties a pair together: "U" must give SpawnU a wall named WallU.
    const char* sides[4] = {"U", "D", "L", "R"};
    for (const char* s : sides) {
        GameObject* p = w.scene().find(std::string("Spawn") + s);
        ASSERT_TRUE(p) << s;
        auto* sp = p->getComponent<Spawn>();
        ASSERT_TRUE(sp);
        ASSERT_TRUE(sp->wall) << s;
        EXPECT_EQ(sp->wall->name(), std::string("Wall") + s);
        ASSERT_EQ(sp->enemies.size(), 6u);
        const char* kinds[6] = {"Vilager", "Knight", "ShieldKnightWhole", "Horse", "Catapult", "Dragon"};
        // Compared index by index, so a changed order fails as well as a missing kind.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(sp->enemies[static_cast<size_t>(k)].name, kinds[k]);
        // Far out: beyond the reach of the scatter from the wall section.
        const Vector3 d = p->transform().position() - sp->wall->transform().position();
        // The distances along x and z are added, so an offset of (0, 0, 160) counts as 160 and
        // passes.
        EXPECT_GT(std::abs(d.x) + std::abs(d.z), 150) << s;
        auto* wh = sp->wall->getComponent<WallHealth>();
        ASSERT_TRUE(wh) << s;
        // The full health of a level 1 section, 25 × 1.
        EXPECT_FLOAT_EQ(wh->health, 25);
        EXPECT_EQ(wh->DestroyedWalls.size(), 4u);
        ASSERT_TRUE(wh->healthBar && wh->sound && wh->stoneGround && wh->wall4);
        EXPECT_FALSE(wh->sound->gameObject().parent());   // outside the section: heard to its end
        // Hidden at first, since the stone ground belongs to level 4 and above.
        EXPECT_FALSE(wh->stoneGround->activeSelf());
    }
    GameObject* tower = w.scene().findWithTag("Tower");
    ASSERT_TRUE(tower);
    auto* ch = tower->getComponent<CastleHealth>();
    ASSERT_TRUE(ch && ch->healthBar);
    EXPECT_TRUE(ch->healthBar->getComponent<Image>());
}

TEST(CastleScene, MusicPlaysAndTheOptionsKeyShowsTheSlider) {
    test::TestWorld w;
    w.buildCastle(SceneOptions{.debugKeys = true});
    w.frames(3);   // the first run stores its own starting volume
    // Stored only after those frames, or the starting volume could replace it.
    w.settings.setFloat("volume", 0.4f);
    w.frames(2);
    GameObject* music = w.scene().find("Music");
    ASSERT_TRUE(music);
    auto sources = music->getComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    for (auto* s : sources) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_TRUE(s->loop);
        // An upper bound and not an equality: a source may play below the setting, but not above
        // it.
        EXPECT_LE(s->volume, 0.4f);
    }
    GameObject* panel = w.scene().find("Canvas/OptionsPanel");
    // The lookup has to reach inactive objects, because the panel is still closed here.
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeInHierarchy());
    w.feed().keyDown("o");
    w.frame();
    EXPECT_TRUE(panel->activeInHierarchy());
    w.frame();
    auto* slider = panel->find("VolumeSlider")->getComponent<Slider>();
    // The slider must open on the stored volume and not on a value of its own.
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    // Now the other way round: moving the slider changes the setting, and the sources follow
    // within a frame.
    slider->setValue(0.1f);
    w.frame();
    EXPECT_FLOAT_EQ(w.settings.getFloat("volume"), 0.1f);
    for (auto* s : sources) EXPECT_LE(s->volume, 0.1f);
}

TEST(CastleScene, WithoutTheDebugFlagTheDebugKeysDoNothing) {
    test::TestWorld w;
    // Built with the default options, which leave debugKeys off, unlike the test above.
    w.buildCastle();
    w.frames(2);
    GameObject* panel = w.scene().find("Canvas/OptionsPanel");
    ASSERT_TRUE(panel);
    w.feed().keyDown("o");
    w.feed().keyDown("b");
    w.frames(2);
    EXPECT_FALSE(panel->activeInHierarchy());
    // Searched by tag over the whole scene, so an enemy from any of the four sides would be
    // noticed.
    EXPECT_TRUE(w.scene().findGameObjectsWithTag("Enemy").empty());
}

TEST(CastleScene, ABudgetBringsEnemiesThatBringTheWallDown) {
    test::TestWorld w;
    w.buildCastle();
    w.seconds(2);   // round 1 has started
    GameObject* up = w.scene().find("SpawnU");
    // A fallen section is deactivated, not destroyed, so this pointer can still be read after the
    // collapse.
    auto* wall = up->getComponent<Spawn>()->wall.get();
    up->getComponent<Spawn>()->dificulty(6);
    w.frames(5);
    // Spawned enemies hang under their spawn point, so its children show that the budget is being
    // spent.
    EXPECT_FALSE(up->children().empty());
    EXPECT_TRUE(w.runUntil([&] { return !wall->activeSelf(); }, 240));
    int rubble = 0;
    for (auto* g : w.scene().objects())
        if (g->name().rfind("DestroyedWall1", 0) == 0) ++rubble;
    // The loop above matches the start of the name because an instance is called
    // "DestroyedWall1(Clone)". The digit is the level of the wall that fell.
    EXPECT_EQ(rubble, 1);
}

// The stone levels' models and the paving are made only when a wall reaches them, but the rubble
// each level leaves was laid out before: over the box of the very model that level shows.
TEST(CastleScene, EveryWallLevelShowsItsModelAndLeavesRubbleOverIt) {
    test::TestWorld w;
    w.buildCastle();
    for (const char* s : {"U", "D", "L", "R"}) {
        GameObject* section = w.scene().find(std::string("Wall") + s);
        ASSERT_TRUE(section) << s;
        auto* wh = section->getComponent<WallHealth>();
        ASSERT_EQ(wh->DestroyedWalls.size(), 4u);
        for (int level = 1; level <= 4; ++level) {
            GameObject* model = section->find("Level" + std::to_string(level));
            // No frame runs between this and the checks, so activating the model must itself bring
            // its mesh.
            model->setActive(true);
            const auto* shown = model->getComponent<MeshRenderer>();
            ASSERT_TRUE(shown && shown->mesh && shown->mesh->triangleCount() > 0) << s << level;
            // Makes an instance just to get at its mesh; the returned pointer shares ownership of
            // it.
            auto rubbleOf = [&](const Template& t) {
                return w.instantiate(t)->getComponent<MeshRenderer>()->mesh;
            };
            // Levels count from 1 and the list from 0: level 3 leaves DestroyedWalls[2].
            MeshPtr left = rubbleOf(wh->DestroyedWalls[static_cast<size_t>(level - 1)]);
            MeshPtr over = rubbleOf(collapsedWallTemplate(level, shown->mesh->boundsMin, shown->mesh->boundsMax));
            // Equal sizes come first, or the memcmp below could read past the end of the shorter
            // list.
            ASSERT_EQ(left->positions.size(), over->positions.size()) << s << level;
            // Equal to the bit, with no tolerance: a box only slightly different from the shown
            // model's would move the rubble's corners and fail here.
            EXPECT_EQ(std::memcmp(left->positions.data(), over->positions.data(), left->positions.size() * sizeof(Vector3)), 0)
                << s << level;
        }
        wh->stoneGround->setActive(true);
        const auto* paving = wh->stoneGround->getComponent<MeshRenderer>();
        EXPECT_TRUE(paving && paving->mesh && paving->mesh->triangleCount() > 0) << s;
    }
}

}  // namespace
}  // namespace bk

namespace bk {
namespace {

// The notice that a device cannot aim stays only where there is no gyroscope.
TEST(CastleScene, NoGyroscopeNoticeOnlyWithoutAGyroscope) {
    for (bool present : {false, true}) {
        test::TestWorld w;
        // The device is set up before the castle is built, so the scene meets it from its first
        // frame.
        if (!present) w.gyroAbsent();
        w.buildCastle();
        w.frames(2);
        GameObject* notice = w.scene().findPath("Canvas/NoGyroscope");
        // Not over the start screen: it shows while a round is played.
        if (notice) {
            EXPECT_FALSE(notice->activeInHierarchy());
        }
        ASSERT_TRUE(w.startGame());
        // Looked up afresh, since the first lookup was allowed to find nothing.
        notice = w.scene().findPath("Canvas/NoGyroscope");
        // With a gyroscope the notice must not exist at all; being hidden is not enough.
        EXPECT_EQ(notice != nullptr, !present) << "gyroscope present: " << present;
        if (notice) {
            EXPECT_TRUE(notice->activeInHierarchy());
        }
    }
}

}  // namespace
}  // namespace bk
