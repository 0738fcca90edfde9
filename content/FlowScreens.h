#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Ref.h"

namespace bk {

class Engine;
class GameObject;
class Scene;
struct CastleRefs;

/// The screens round a game: start screen, store, how to play, options, pause, prize wheel and
/// end screen, with the start and end cameras. The builders hand each other these objects.
struct FlowRefs {
    Ref<GameObject> screens;        ///< the canvas of the menu screens over the play screen
    Ref<GameObject> startMenu;      ///< carries StartGame; the start screen is its child
    Ref<GameObject> startScreen;    ///< the start screen
    Ref<GameObject> startCam;       ///< the start camera, carrying StartCamMovement
    Ref<GameObject> startBows[5];   ///< the start screen's bow models, in BuyBow order
    Ref<GameObject> storeObj;       ///< the store screen
    Ref<GameObject> pauseControls;  ///< holds the pause button; shown during rounds
    Ref<GameObject> pauseButton;    ///< "PauseButton"
    Ref<GameObject> pausePanel;     ///< the pause panel
    Ref<GameObject> spinScreen;     ///< the prize wheel screen
    Ref<GameObject> wheel;          ///< carries spinner
    Ref<GameObject> wheelCoins;     ///< the wheel screen's coin counter
    Ref<GameObject> endScreen;      ///< "Final Round: " and the main-menu button
    Ref<GameObject> endCam;         ///< the end camera, carrying EndCamera
};

/// Builds every screen of the game flow and wires them to the castle scene's objects.
void buildGameFlow(Engine& engine, CastleRefs& refs);
/// Puts the player on the tower as the start camera's hand-over does (the game's camera rig and
/// bows on, the start screen and its camera off), with or without the game start that follows
/// it; for measurements of the battlefield.
void handOverToTheTower(Scene& scene, bool startTheGame);

void buildStartScreen(Engine& engine, CastleRefs& refs, FlowRefs& flow);
void buildStoreScreen(Engine& engine, CastleRefs& refs, FlowRefs& flow);
void buildMenuPanels(Engine& engine, CastleRefs& refs, FlowRefs& flow);
void buildWheelScreen(Engine& engine, CastleRefs& refs, FlowRefs& flow);

/// Layers of the small 3D stages drawn over the screens by cameras of their own; the scene's
/// other cameras leave them out.
constexpr int kDisplayLayer = 9;   ///< the bow displays of the start screen and the store
constexpr int kWheelLayer = 10;    ///< the prize wheel
constexpr unsigned kStageLayers = (1u << kDisplayLayer) | (1u << kWheelLayer);

/// A stage far below the land: a camera at `at` looking along +z that draws only `layer` over
/// the picture, under parent (a screen, so the stage shows with it). Returns the camera object;
/// models placed as its children at z > 0 are seen.
GameObject& displayStage(Scene& scene, const char* name, GameObject& parent, Vector3 at, int layer, float fieldOfView);
/// A camera that looks at the castle from afar (the start and end cameras): from `at` towards the
/// tower at the origin, leaving out the held bows and the stages.
GameObject& castleCamera(Scene& scene, const char* name, Vector3 at);
/// Puts an object tree on a render layer.
void putOnLayer(GameObject& g, int layer);

}  // namespace bk
