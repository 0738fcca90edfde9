// The treasure chest: its template (body, lid on a hinge, coin burst, opening sound, rumble), the
// dirt it throws up, the places round the castle where it comes up, and the spawner on the main
// camera.
#include <cmath>
#include <string>

#include "content/CastleScene.h"
#include "content/MeshBuilder.h"
#include "content/Sounds.h"
#include "game/rounds/Chest.h"
#include "game/rounds/ChestSpawner.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"

namespace bk {

namespace {

const Color kChestWood{0.55f, 0.33f, 0.14f}, kBand{0.85f, 0.68f, 0.2f}, kDarkWood{0.33f, 0.2f, 0.09f};

// The chest is 8 wide, 5 deep and 5 high below its origin, so it stands on the ground when it
// rests at height 5; its front (local −z) faces the tower.
MeshPtr chestBodyMesh() {
    MeshBuilder b(0.04f);
    b.box({0, -2.5f, 0}, {8, 5, 5}, kChestWood);
    for (float x : {-3.2f, 0.0f, 3.2f}) b.box({x, -2.5f, 0}, {0.5f, 5.1f, 5.1f}, kBand);
    b.box({0, -1.0f, -2.6f}, {1.2f, 1.4f, 0.2f}, kDarkWood);   // the lock plate
    return b.build();
}

// The lid in its hinge's space: the hinge line runs along the hinge's z (the chest's x) at the
// chest's back edge, and the lid reaches along the hinge's −x (the chest's −z). The hinge rests
// at a roll of 350 degrees (−10), which this mesh undoes, and opens by rolling down to 220.
MeshPtr chestLidMesh() {
    MeshBuilder b(0.04f);
    b.push({}, Quaternion::euler(0, 0, 10));
    b.box({-2.5f, 0.6f, 0}, {5.1f, 1.2f, 8.1f}, kChestWood);
    for (float z : {-3.2f, 0.0f, 3.2f}) b.box({-2.5f, 0.6f, z}, {5.2f, 1.3f, 0.5f}, kBand);
    b.pop();
    return b.build();
}

Template chestTemplate() {
    MeshPtr body = chestBodyMesh(), lid = chestLidMesh();
    return {"Chest", [body, lid](GameObject& g) {
                Scene& scene = g.scene();
                Log& log = scene.services().log;
                g.transform().setLocalPosition({0, -10, 0});   // starts in the ground and rises
                g.addComponent<MeshRenderer>().mesh = body;
                auto& rb = g.addComponent<Rigidbody>();
                rb.isKinematic = true;
                rb.useGravity = false;
                auto& box = g.addComponent<BoxCollider>();
                box.size = {8, 6.2f, 5};
                box.center = {0, -1.9f, 0};

                GameObject& hinge = scene.createObject("ChestLid", &g);
                hinge.transform().setLocalPosition({0, 0, 2.5f});
                hinge.transform().setLocalEulerAngles({0, -90, 350});
                hinge.addComponent<MeshRenderer>().mesh = lid;

                GameObject& coins = scene.createObject("CoinParticles", &g);
                coins.transform().setLocalPosition({0, 0.5f, 0});
                auto& ps = coins.addComponent<ParticleSystem>();
                ps.texture = "coin";
                ps.emissionRate = 30;
                ps.startLifetime = 1.4f;
                ps.startSize = 1.3f;
                ps.endSize = 1.0f;
                ps.startSpeed = 14;
                ps.spread = 0.35f;
                ps.gravity = 18;
                ps.shapeRadius = 1.5f;
                ps.startColor = Color{1, 0.85f, 0.3f, 1};
                ps.endColor = Color{1, 0.8f, 0.2f, 0.8f};
                coins.setActive(false);

                auto& chest = g.addComponent<Chest>();
                auto& open = g.addComponent<AudioSource>();
                open.spatial = true;
                auto& rumble = g.addComponent<AudioSource>();
                rumble.clip = soundClip("chest_rumble", log);
                rumble.loop = true;
                rumble.playOnAwake = true;
                rumble.spatial = true;
                chest.ChestLid = &hinge;
                chest.CoinParticles = &coins;
                chest.tressure = soundClip("chest_open", log);
                chest.tressureSource = &open;
                chest.sinkSource = &rumble;
            }};
}

Template chestDirtTemplate() {
    return {"ChestDirtParticles", [](GameObject& g) {
                auto& ps = g.addComponent<ParticleSystem>();
                ps.texture = "dust";
                ps.emissionRate = 40;
                ps.startLifetime = 1.2f;
                ps.startSize = 2.2f;
                ps.endSize = 4.0f;
                ps.startSpeed = 5;
                ps.spread = 1;
                ps.gravity = 6;
                ps.shapeRadius = 4;
                ps.startColor = Color{0.5f, 0.38f, 0.24f, 0.9f};
                ps.endColor = Color{0.55f, 0.45f, 0.32f, 0};
            }};
}

// On the flat ground round the castle, off the diagonals between the four approaches: in view of
// the tower and 70 to 90 units out, well within a tap's range.
struct ChestPlace {
    Vector3 position;
};
const ChestPlace kChestPlaces[] = {
    {{55, 0, 55}}, {{-58, 0, 52}}, {{60, 0, -58}}, {{-54, 0, -62}}, {{20, 0, 82}}, {{-80, 0, -15}},
};

}  // namespace

void buildChests(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    if (!refs.mainCamera) return;
    auto& spawner = refs.mainCamera->addComponent<ChestSpawner>();
    spawner.Chest = chestTemplate();
    spawner.ChestDirtParticles = chestDirtTemplate();
    GameObject& places = scene.createObject("ChestPlaces");
    int i = 0;
    for (const ChestPlace& p : kChestPlaces) {
        GameObject& at = scene.createObject("SpawnPos" + std::to_string(++i), &places);
        at.transform().setPosition(p.position);
        // The chest's back (local +z) away from the tower, so its front and its opening face it.
        const float heading = std::atan2(p.position.x, p.position.z) * 180 / 3.14159265f;
        at.transform().setEulerAngles({0, heading, 0});
        spawner.SpawnPos.push_back(&at);
    }
}

}  // namespace bk
