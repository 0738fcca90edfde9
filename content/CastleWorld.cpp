#include "content/CastleModels.h"
#include "content/CastleScene.h"
#include "content/MeshBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {
struct WallPlace {
    const char* name;
    Vector3 position;
    float heading;   ///< degrees; turns the section's outside (local +z) to face its side
    float length;
};
// The sections facing the up and down sides run along x; those facing left and right along z.
constexpr WallPlace kWalls[4] = {
    {"WallU", {0, 0, 50}, 0, 100},
    {"WallD", {0, 0, -50}, 180, 100},
    {"WallL", {-40, 0, 0}, 270, 80},
    {"WallR", {40, 0, 0}, 90, 80},
};

GameObject& meshObject(Scene& scene, const char* name, GameObject* parent, MeshPtr mesh) {
    GameObject& g = scene.createObject(name, parent);
    g.addComponent<MeshRenderer>().mesh = std::move(mesh);
    return g;
}

void buildWall(Scene& scene, const WallPlace& w, CastleRefs& refs, int index) {
    GameObject& wall = scene.createObject(w.name);
    wall.transform().setPosition(w.position);
    wall.transform().setEulerAngles({0, w.heading, 0});
    const float length = w.length;
    for (int level = 1; level <= 4; ++level) {
        std::string name = "Level" + std::to_string(level);
        GameObject& g = meshObject(scene, name.c_str(), &wall, nullptr);
        auto& box = g.addComponent<BoxCollider>();
        box.size = {length, wallLevelHeight(level), wallLevelThickness(level)};
        box.center = {0, wallLevelHeight(level) / 2, 0};
        g.setActive(level == 1);
        // Most games never reach the stone levels: their models are made when first shown.
        g.buildWhenActive([level, length](GameObject& o) { o.getComponent<MeshRenderer>()->mesh = wallLevelMesh(level, length); });
        MeshPtr model = g.getComponent<MeshRenderer>()->mesh;
        if (!model) model = wallLevelMesh(level, length);   // made for its box only, until then
        refs.wallModels[index][level - 1] = {model->boundsMin, model->boundsMax};
    }
    refs.walls[index] = &wall;
}
}  // namespace

void buildCastleWorld(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();

    // The land and the trees are drawn in square pieces: most of them are out of view at a time.
    constexpr float kPiece = 120;
    GameObject& ground = scene.createObject("Terrain");
    ground.setTag("Terrain");
    // The whole ground is kept only as the collider's shape; it is drawn from its pieces.
    {
        MeshPtr groundMesh = castle_land::groundMesh();
        ground.addComponent<MeshCollider>().mesh = colliderShape(*groundMesh);
        for (MeshPtr& piece : castle_land::squarePieces(*groundMesh, kPiece))
            meshObject(scene, "TerrainPiece", &ground, piece).getComponent<MeshRenderer>()->isStatic = true;
    }
    auto& terrain = ground.addComponent<Terrain>();
    terrain.detailMesh = castle_land::grassTuft();
    terrain.detailPositions = castle_land::detailPositions();
    refs.terrain = &ground;

    GameObject& river = meshObject(scene, "River", nullptr, castle_land::riverMesh());
    Material& water = river.getComponent<MeshRenderer>()->material();
    water.name = "Water";
    water.texture = "water";
    water.transparent = true;
    river.getComponent<MeshRenderer>()->castShadows = false;

    GameObject& scenery = scene.createObject("Scenery");
    for (MeshPtr& piece : castle_land::squarePieces(*castle_land::sceneryMesh(), kPiece))
        meshObject(scene, "SceneryPiece", &scenery, piece).getComponent<MeshRenderer>()->isStatic = true;

    GameObject& tower = meshObject(scene, "Tower", nullptr, towerMesh());
    tower.setTag("Tower");
    auto& body = tower.addComponent<BoxCollider>();
    body.size = {14, 34, 14};
    body.center = {0, 17, 0};
    refs.tower = &tower;

    for (int i = 0; i < 4; ++i) buildWall(scene, kWalls[i], refs, i);

    // The sun stands high behind the archer's right shoulder when facing the up side.
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({48, 25, 0});
    Light& light = sun.addComponent<Light>();
    light.type = LightType::Directional;
    light.color = {1.0f, 0.95f, 0.84f};
    light.intensity = 1.0f;
    refs.sun = &sun;

    GameObject& canvas = scene.createObject("Canvas");
    Canvas& c = canvas.addComponent<Canvas>();
    c.referenceResolution = {1080, 1920};
    refs.canvas = &canvas;
}

}  // namespace bk
