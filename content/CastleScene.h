#pragma once
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/Ref.h"

namespace bk {
class Engine;
class GameObject;

/// Choices of the scene that the command line makes.
struct SceneOptions {
    /// The debug keys: `b` gives every spawn point a budget, `o` shows the options panel.
    bool debugKeys = false;
    /// A bot plays through the player's inputs (touch 0 and the gyroscope).
    bool autoplay = false;
};

/// The objects of the castle scene that the builders hand each other.
struct CastleRefs {
    Ref<GameObject> terrain;      ///< tagged "Terrain", with a mesh collider
    Ref<GameObject> tower;        ///< tagged "Tower", at the origin
    Ref<GameObject> walls[4];     ///< wall sections facing the up, down, left and right sides
    /// The box each level's model of a wall section fills in the section's own axes
    /// ([section][level − 1]): the models above the first are built only when the wall reaches them.
    struct Box {
        Vector3 min, max;
    };
    Box wallModels[4][4];
    Ref<GameObject> wallBars[4];  ///< the wall sections' health bars (the objects shown and hidden)
    Ref<GameObject> spawns[4];    ///< the spawn points "SpawnU", "SpawnD", "SpawnL", "SpawnR"
    Ref<GameObject> canvas;       ///< the play screen's UI canvas
    Ref<GameObject> mainCamera;   ///< tagged "MainCamera", child of the aiming rig
    Ref<GameObject> aimRig;       ///< the main camera's parent: the in-game camera rig
    Ref<GameObject> bows;         ///< the held bows
    Ref<GameObject> crosshair;    ///< the aiming crosshair
    Ref<GameObject> fireArrowButton, oilArrowButton;   ///< select fire and oil arrows
    Ref<GameObject> music;        ///< carries MusicPlayer
    Ref<GameObject> buttonClick;  ///< carries ButonPressAudio
    Ref<GameObject> sun;          ///< the directional light
    Ref<GameObject> spawner;      ///< carries SpawnController; inactive until a game starts
    Ref<GameObject> endOfRound;   ///< the end-of-round screen with the purchases
    Ref<GameObject> moneyCounter; ///< the "Gold: " counter
    Ref<GameObject> options;      ///< the options panel
    std::vector<Ref<GameObject>> menuButtons;   ///< from screen to screen round a game: start, skip the wheel, main menu
};

/// Builds the whole game scene: terrain, castle, aiming rig, bows, UI, enemies and spawn points,
/// rounds, chests, the game-over view.
void buildCastleScene(Engine& engine, const SceneOptions& options = {});

/// Terrain, tower, wall sections, sky, sun, scenery and the play screen's canvas.
void buildCastleWorld(Engine& engine, CastleRefs& refs);
/// The aiming rig with the main camera, the held bows, the crosshair and the special-arrow buttons.
void buildAimingAndBows(Engine& engine, CastleRefs& refs);
/// Spawn points, enemy templates, wall and tower health, music.
void buildEnemyWorld(Engine& engine, CastleRefs& refs, const SceneOptions& options);
/// The round controller, the end of a round with its screen and purchases, the play screen's counters.
void buildRoundScreens(Engine& engine, CastleRefs& refs);
/// The treasure chests: the spawner on the main camera, its places round the castle, the templates.
void buildChests(Engine& engine, CastleRefs& refs);
/// The game over: the fade, the broken tower, the end camera and the prize-wheel screen.
void buildGameOverView(Engine& engine, CastleRefs& refs);
/// The bot that plays through the player's inputs (--autoplay).
void buildAutoPlayer(Engine& engine, CastleRefs& refs);

}  // namespace bk
