#pragma once
#include "platform/scene/Ref.h"

namespace bk {
class Engine;
class GameObject;

/// The objects of the castle scene that the builders hand each other.
struct CastleRefs {
    Ref<GameObject> terrain;      ///< tagged "Terrain", with a mesh collider
    Ref<GameObject> tower;        ///< tagged "Tower", at the origin
    Ref<GameObject> walls[4];     ///< wall sections facing the up, down, left and right sides
    Ref<GameObject> canvas;       ///< the play screen's UI canvas
    Ref<GameObject> mainCamera;   ///< tagged "MainCamera", child of the aiming rig
    Ref<GameObject> aimRig;       ///< the main camera's parent
    Ref<GameObject> sun;          ///< the directional light
};

/// Builds the whole game scene: terrain, castle, aiming rig, bows, UI, enemies and spawn points.
void buildCastleScene(Engine& engine);

/// Terrain, tower, wall sections, sky, sun, scenery and the play screen's canvas.
void buildCastleWorld(Engine& engine, CastleRefs& refs);
/// The aiming rig with the main camera, the held bows, the crosshair and the special-arrow buttons.
void buildAimingAndBows(Engine& engine, CastleRefs& refs);
/// Spawn points, enemy templates, wall and tower health, music.
void buildEnemyWorld(Engine& engine, CastleRefs& refs);

}  // namespace bk
