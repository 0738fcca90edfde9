#include "content/Scenery.h"

#include <cmath>

#include "content/CastleScene.h"
#include "content/EnemyParts.h"
#include "content/MeshBuilder.h"
#include "game/scenery/CloudMove.h"
#include "game/scenery/CloudSpawn.h"
#include "game/scenery/ParticalDestroy.h"
#include "game/scenery/Rotate.h"
#include "game/scenery/eyeDelete.h"
#include "game/scenery/waterMovement.h"
#include "game/settings/IncreaseDrawDistance.h"
#include "game/settings/IncreaseDrawDistanceInEditor.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk {

namespace {

/// Clouds float this high over the field, above the start camera's circle round the castle; the
/// spawner sits above the field's far side.
constexpr float kCloudHeight = 420;

MeshPtr cloudMesh() {
    // Round across (a cloud may be turned on its side or upside down) and long along z, the
    // way it drifts.
    MeshBuilder b(0.04f);
    const Color white{0.97f, 0.98f, 1.0f}, shade{0.86f, 0.89f, 0.94f};
    b.push({0, 0, 0}, {}, {2.4f, 2.4f, 2.4f});
    b.push({0, 0, 0}, {}, {1, 0.75f, 1.5f}).sphere({0, 0, 0}, 16, 4, 7, white).pop();
    b.push({0, 2, 19}, {}, {1, 0.8f, 1.2f}).sphere({0, 0, 0}, 11, 4, 6, white).pop();
    b.push({-3, -1, -20}, {}, {1, 0.8f, 1.3f}).sphere({0, 0, 0}, 12, 4, 6, shade).pop();
    b.push({9, 3, 4}, {}, {1, 0.9f, 1.2f}).sphere({0, 0, 0}, 9, 3, 6, white).pop();
    b.push({-9, -2, 6}, {}, {1, 0.9f, 1.2f}).sphere({0, 0, 0}, 9, 3, 6, shade).pop();
    b.pop();
    return b.build();
}

MeshPtr chipMesh() {
    MeshBuilder b(0.1f);
    b.sphere({0, 0, 0}, 0.45f, 2, 4, Color{0.55f, 0.53f, 0.5f});
    return b.build();
}

MeshPtr poleMesh() {
    MeshBuilder b(0.05f);
    b.cylinder({0, 0, 0}, 0.25f, 17, 5, enemyparts::kDarkWood, 0.18f);
    b.sphere({0, 17.1f, 0}, 0.4f, 2, 5, enemyparts::kStraw);
    return b.build();
}

/// A pennant flying from its pole along +x, seen from both sides.
MeshPtr pennantMesh(Color c) {
    MeshBuilder b(0.03f);
    const Vector3 top{0.25f, 0.8f, 0}, bottom{0.25f, -1.6f, 0}, tip{5.5f, -0.6f, 0};
    b.triangle(top, tip, bottom, c).triangle(top, bottom, tip, c);
    return b.build();
}

void buildClouds(Scene& scene) {
    GameObject& spawner = scene.createObject("CloudSpawner");
    spawner.transform().setPosition({-250, kCloudHeight, -1500});
    auto& spawn = spawner.addComponent<CloudSpawn>();
    spawn.cloud = cloudTemplate();
    // A few clouds are on their way already, so the sky is not empty while the first crosses.
    const Vector3 onTheWay[] = {{-420, kCloudHeight, -760}, {180, kCloudHeight + 30, -330},
                                {-150, kCloudHeight - 20, 140}, {360, kCloudHeight + 15, 620}};
    for (Vector3 p : onTheWay)
        if (GameObject* c = scene.instantiate(spawn.cloud, p, Quaternion::identity()))
            c->transform().setParent(&spawner.transform(), true);
}

void buildFlags(Scene& scene) {
    // Over the four corners where the wall sections meet, turning with the wind.
    const Vector3 corners[4] = {{-44, 0, 54}, {44, 0, 54}, {-44, 0, -54}, {44, 0, -54}};
    const Color colours[4] = {enemyparts::kRed, enemyparts::kBlue, enemyparts::kBlue, enemyparts::kRed};
    MeshPtr pole = poleMesh();
    for (int i = 0; i < 4; ++i) {
        GameObject& p = scene.createObject("FlagPole");
        p.transform().setPosition(corners[i]);
        p.addComponent<MeshRenderer>().mesh = pole;
        GameObject& flag = scene.createObject("Flag", &p);
        flag.transform().setLocalPosition({0, 15.8f, 0});
        flag.transform().setLocalEulerAngles({0, 90.0f * static_cast<float>(i), 0});
        auto& r = flag.addComponent<MeshRenderer>();
        r.mesh = pennantMesh(colours[i]);
        r.castShadows = false;
        flag.addComponent<Rotate>();
    }
}

}  // namespace

Template cloudTemplate() {
    MeshPtr mesh = cloudMesh();
    return {"Cloud", [mesh](GameObject& g) {
                auto& r = g.addComponent<MeshRenderer>();
                r.mesh = mesh;
                r.castShadows = false;
                // Unlit: a cloud seen from below stays white instead of turning grey in its shade.
                r.material().unlit = true;
                g.addComponent<CloudMove>();
            }};
}

Template stoneDebrisTemplate() {
    Template burst = enemyparts::impact("StoneDebries", "dust", Color{0.6f, 0.55f, 0.45f, 0.9f}, 2.5f);
    MeshPtr chip = chipMesh();
    return {burst.name, [burst, chip](GameObject& g) {
                burst.build(g);
                // Drawn from the effects' own source: the chips never change what the game draws.
                Random& random = g.scene().services().effectsRandom;
                for (int i = 0; i < 5; ++i) {
                    GameObject& c = g.scene().createObject("Chip", &g);
                    c.addComponent<MeshRenderer>().mesh = chip;
                    auto& body = c.addComponent<Rigidbody>();
                    body.mass = 0.2f;
                    Vector3 out = random.insideUnitSphere();
                    body.setVelocity({out.x * 6, 3 + std::abs(out.y) * 3, out.z * 6});
                    c.addComponent<eyeDelete>();
                }
            }};
}

void buildScenery(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    if (refs.terrain) {
        refs.terrain->addComponent<IncreaseDrawDistance>();
        // Both force the same distance; the level's own reach caps what is drawn.
        refs.terrain->addComponent<IncreaseDrawDistanceInEditor>().distance = 1000;
    }
    if (GameObject* river = scene.find("River")) river->addComponent<waterMovement>();
    buildClouds(scene);
    buildFlags(scene);
}

}  // namespace bk
