#include <algorithm>
#include <string>

#include "content/CastleScene.h"
#include "content/EnemyTemplates.h"
#include "content/SoundTemplates.h"
#include "content/Sounds.h"
#include "content/WallModels.h"
#include "game/audio/ButonPressAudio.h"
#include "game/audio/DebugPanelKey.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SetVolumeSliderPos.h"
#include "game/castle/CastleHealth.h"
#include "game/flow/GameOver.h"
#include "game/castle/WallHealth.h"
#include "game/rounds/DebugSpawnKey.h"
#include "game/rounds/Spawn.h"
#include "platform/audio/Audio.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {

// The position is the side's index, shared with kSpawnPlaces, refs.walls, refs.wallModels,
// refs.wallBars and refs.spawns; reordering one means reordering them all. The letter ends the
// names of the objects made for that side.
const char* const kSides[4] = {"U", "D", "L", "R"};

// Where a side's enemies come from, far out beyond its wall section, and the heading that faces
// the tower from there.
struct SpawnPlace {
    Vector3 position;
    float heading;
};
// Headings are degrees about the vertical: 0 looks along +z and 90 along +x. So the place at z =
// 220 needs 180 to look back at the origin, and the one at x = -220 needs 90.
const SpawnPlace kSpawnPlaces[4] = {
    {{0, 0, 220}, 180}, {{0, 0, -220}, 0}, {{-220, 0, 0}, 90}, {{220, 0, 0}, 270}};

// The section must hold children named "Level1" to "Level4", and refs.wallModels must have bounds
// for all four levels of this side.
void buildWall(Scene& scene, Log& log, GameObject& section, int side, CastleRefs& refs) {
    const std::string s = kSides[side];
    GameObject* levels[4];
    for (int l = 0; l < 4; ++l) levels[l] = section.find("Level" + std::to_string(l + 1));

    auto& wh = section.addComponent<WallHealth>();
    wh.health = 25;   // a fresh level-1 section; every game start sets the same
    wh.wall1 = levels[0];
    wh.wall2 = levels[1];
    wh.wall3 = levels[2];
    wh.wall4 = levels[3];
    Vector3 top{0, 12, 0}, lo, hi;
    // lo and hi are declared outside the loop because the length below needs the values of its
    // last pass. DestroyedWalls is filled in level order, so level n sits at index n - 1.
    for (int l = 0; l < 4; ++l) {
        lo = refs.wallModels[side][l].min;
        hi = refs.wallModels[side][l].max;
        wh.DestroyedWalls.push_back(collapsedWallTemplate(l + 1, lo, hi));
        top.y = std::max(top.y, hi.y);
    }
    // The larger of the two extents is the length, whichever axis the bounds run along.
    const float length = std::max(hi.x - lo.x, hi.z - lo.z);   // of the level-4 model

    // Bar and ground turn with the section, whose models run along its local x.
    const Transform& at = section.transform();
    const Quaternion facing = at.rotation();

    // The bar stands just inside the section, below its top and facing the archer's eye, so that
    // from the tower it lies over the section's own inner face: it never covers the field beyond,
    // where the attackers stand. 5 units in clears the thickest level and its towers; 100 health
    // spans 60 units.
    GameObject& barRoot = scene.createObject("WallHealth" + s);
    // The tower stands at the origin, so the flattened, negated position points at it: a section
    // at z = 100 gives (0, 0, -1) and a bar at z = 95. The section itself must not stand over the
    // origin.
    const Vector3 towardTower = Vector3{-at.position().x, 0, -at.position().z}.normalized();
    const Vector3 barAt = at.position() + towardTower * 5.0f + Vector3{0, 5.5f, 0};
    barRoot.transform().setPosition(barAt);
    // The forward axis points from the eye, at height 44, through the bar and away from the
    // viewer.
    barRoot.transform().setRotation(Quaternion::lookRotation(barAt - Vector3{0, 44, 0}));
    barRoot.transform().setLocalScale({0.6f, 0.6f, 0.6f});
    GameObject& bar = scene.createObject("Bar", &barRoot);
    // The x scale is the health itself: 25 times the root's 0.6 is 15 units for the starting
    // health, and 100 would give the 60 noted above. It must agree with wh.health.
    bar.transform().setLocalScale({25, 4, 0});
    auto& br = bar.addComponent<MeshRenderer>();
    br.mesh = healthBarMesh();
    br.castShadows = false;
    // Unlit, so the colour reads the same on the shaded sides of the castle.
    br.material().unlit = true;
    br.material().color = Color::green();
    wh.healthBar = &bar;
    refs.wallBars[side] = &barRoot;

    GameObject& ground = scene.createObject("StoneGround" + s);
    ground.transform().setPosition(at.position());
    ground.transform().setRotation(facing);
    ground.addComponent<MeshRenderer>();
    ground.setActive(false);
    // The mesh is made only once the ground is activated. By then this function has returned, so
    // length is captured by value.
    ground.buildWhenActive([length](GameObject& g) { g.getComponent<MeshRenderer>()->mesh = stoneGroundMesh(length + 10, 30); });
    wh.stoneGround = &ground;

    // The collapse is heard to its end: the source sits outside the section, which goes inactive.
    GameObject& sound = scene.createObject("WallCollapseSound" + s);
    sound.transform().setPosition(at.position());
    auto& src = sound.addComponent<AudioSource>();
    src.clip = soundClip("wall_collapse", log);
    wh.sound = &src;
}

std::vector<Template> enemyList() {
    // In cost order: 1, 1.5, 3, 2.5, 3.5 and 5 out of a spawn point's budget.
    return {vilagerTemplate(), knightTemplate(),   shieldKnightWholeTemplate(),
            horseTemplate(),   catapultTemplate(), dragonTemplate()};
}

// A point is made for all four sides, even one without a wall section, so refs.spawns has no gaps;
// sp.wall is then simply empty.
void buildSpawnPoints(Scene& scene, CastleRefs& refs, const SceneOptions& options) {
    const std::vector<Template> enemies = enemyList();
    for (int i = 0; i < 4; ++i) {
        GameObject& p = scene.createObject(std::string("Spawn") + kSides[i]);
        p.transform().setPosition(kSpawnPlaces[i].position);
        p.transform().setEulerAngles({0, kSpawnPlaces[i].heading, 0});
        auto& sp = p.addComponent<Spawn>();
        sp.wall = refs.walls[i];
        sp.enemies = enemies;
        refs.spawns[i] = &p;
    }
    if (!options.debugKeys) return;
    GameObject& debug = scene.createObject("SpawnDebug");
    auto& key = debug.addComponent<DebugSpawnKey>();
    for (auto& p : refs.spawns) key.spawns.push_back(p);
}

Image& addImage(GameObject& g, Color c) {
    auto& img = g.addComponent<Image>();
    img.color = c;
    // Pictures built here let the pointer through, so a panel or frame does not take presses meant
    // for controls.
    img.raycastTarget = false;
    return img;
}

void buildTowerHealth(Scene& scene, CastleRefs& refs) {
    if (!refs.tower) return;
    auto& ch = refs.tower->addComponent<CastleHealth>();
    refs.tower->addComponent<GameOver>();   // watches the health; wired with the game-over view
    if (!refs.canvas) return;
    GameObject& frame = scene.createObject("TowerHealth", refs.canvas.get());
    // Below the counters; upright, below the pause button too.
    frame.addComponent<RectTransform>().place({0.5f, 1}, {640, 44}, {0, -130}).inPortrait({0.5f, 1}, {800, 44}, {0, -210});
    addImage(frame, {0.08f, 0.06f, 0.05f, 0.75f}).cornerRadius = 8;
    GameObject& bar = scene.createObject("TowerHealthBar", &frame);
    auto& rt = bar.addComponent<RectTransform>();
    rt.stretch(6);
    rt.pivot = {0, 0.5f};   // shrinks towards the left end
    addImage(bar, Color::green()).cornerRadius = 4;
    ch.healthBar = &bar;
    frame.setActive(false);   // shown from the first hit
}

void buildMusicAndOptions(Scene& scene, Log& log, CastleRefs& refs, const SceneOptions& options) {
    GameObject& music = scene.createObject("Music");
    auto track = [&](const char* name, float volume) {
        auto& src = music.addComponent<AudioSource>();
        src.clip = musicClip(name, log);
        src.loop = true;
        src.playOnAwake = true;
        src.volume = volume;
        return &src;
    };
    auto& mp = music.addComponent<MusicPlayer>();
    mp.MainTheme = track("menu_theme", 1);
    mp.GameMusic = track("battle", 0);
    mp.StoreMusic = track("store", 0);
    refs.music = &music;

    GameObject& click = scene.createObject("ButtonClick");
    click.addComponent<AudioSource>();
    click.addComponent<ButonPressAudio>().buttonPressWood = soundClip("click", log);
    refs.buttonClick = &click;

    if (!refs.canvas) return;
    GameObject& panel = scene.createObject("OptionsPanel", refs.canvas.get());
    // Entries from the top down: the title, the music volume, the graphics quality; the toggles,
    // the back button and the panel's size are set with the rest of the panel (MenuPanels.cpp).
    panel.addComponent<RectTransform>().place({0.5f, 0.5f}, {900, 860});
    addImage(panel, {0.12f, 0.09f, 0.07f, 0.92f}).cornerRadius = 24;
    GameObject& title = scene.createObject("Title", &panel);
    title.addComponent<RectTransform>().place({0.5f, 1}, {800, 120}, {0, -30});   // clear of the volume label below
    auto& tt = title.addComponent<Text>();
    tt.text = "Options";
    tt.font = FontFace::Title;
    tt.fontSize = 84;
    GameObject& label = scene.createObject("VolumeLabel", &panel);
    label.addComponent<RectTransform>().place({0.5f, 1}, {760, 70}, {-420, -190}).inPortrait({0.5f, 1}, {760, 70}, {0, -170});
    label.addComponent<Text>().text = "Music volume";
    GameObject& slider = scene.createObject("VolumeSlider", &panel);
    // Tall enough for a fingertip on a phone.
    slider.addComponent<RectTransform>().place({0.5f, 1}, {700, 120}, {-420, -270}).inPortrait({0.5f, 1}, {700, 140}, {0, -250});
    auto& sl = slider.addComponent<Slider>();
    slider.addComponent<SetVolumeSliderPos>();
    Ref<MusicPlayer> player(&mp);
    sl.addListener([player](float) {
        if (player) player->setVolume();
    });
    mp.volumeSlider = &slider;
    panel.setActive(false);
    refs.options = &panel;

    if (!options.debugKeys) return;
    auto& key = music.addComponent<DebugPanelKey>();
    key.panel = &panel;
}

}  // namespace

// Call it after the castle has been laid out, since walls, wall models, tower and canvas are read
// from refs here and not created.
void buildEnemyWorld(Engine& engine, CastleRefs& refs, const SceneOptions& options) {
    Scene& scene = engine.scene();
    Log& log = engine.log();
    for (int i = 0; i < 4; ++i)
        if (refs.walls[i]) buildWall(scene, log, *refs.walls[i], i, refs);
    buildSpawnPoints(scene, refs, options);
    buildTowerHealth(scene, refs);
    buildMusicAndOptions(scene, log, refs, options);
}

}  // namespace bk
