// The game over: the full-screen fade and the broken tower left where the tower stood, and the
// tower's GameOver wired to them. The end camera and the prize-wheel screen it switches to
// are built with the game flow's screens (FlowScreens.h), which hand them to GameOver.
#include <cmath>

#include "content/CastleScene.h"
#include "content/MeshBuilder.h"
#include "game/enemies/BrokenTowerCollisionIgnore.h"
#include "game/flow/GameOver.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {

const Color kStone{0.70f, 0.67f, 0.60f}, kStoneDark{0.55f, 0.52f, 0.47f};

/// The stump: the keep's drum broken off at a ragged height.
MeshPtr stumpMesh() {
    MeshBuilder b(0.08f);
    b.cylinder({0, -1, 0}, 8.6f, 3, 14, kStoneDark);
    b.cylinder({0, 2, 0}, 7.8f, 9, 14, kStone, 7.5f);
    // Jagged teeth round the break.
    for (int i = 0; i < 14; ++i) {
        const float a = (360.0f / 14) * static_cast<float>(i) * 3.14159265f / 180;
        const float h = 2.0f + 3.0f * std::fabs(std::sin(static_cast<float>(i) * 2.3f));
        b.push({7.1f * std::sin(a), 11, 7.1f * std::cos(a)}, Quaternion::angleAxis(static_cast<float>(i) * 360.0f / 14, Vector3::up()));
        b.box({0, h / 2, 0}, {3.2f, h, 1.2f}, kStone);
        b.pop();
    }
    return b.build();
}

struct Chunk {
    Vector3 position, size, euler;
};
// Blocks of the fallen upper drum, lying round the stump where they came down.
const Chunk kChunks[] = {
    {{10, 1.4f, 3}, {4.5f, 3.5f, 3.0f}, {10, 20, 5}},    {{-9, 1.3f, -6}, {4.0f, 3.0f, 3.5f}, {-8, 60, 12}},
    {{2, 1.0f, 11}, {5.0f, 2.5f, 2.5f}, {6, 100, -6}},   {{-8, 1.2f, 7}, {3.0f, 3.0f, 3.0f}, {0, 140, 25}},
    {{7, 0.9f, -9}, {3.5f, 2.0f, 4.0f}, {-15, 200, 0}},  {{-2, 1.0f, -12}, {2.5f, 2.5f, 2.5f}, {30, 250, 10}},
    {{12, 0.8f, -2}, {2.0f, 1.8f, 2.4f}, {12, 75, 18}},  {{-12, 0.9f, 1}, {2.6f, 2.0f, 2.0f}, {-20, 310, 8}},
};

Template castleBrokenTemplate() {
    MeshPtr stump = stumpMesh();
    return {"CastleBroken", [stump](GameObject& g) {
                g.setTag("BrokenTower");
                GameObject& base = g.scene().createObject("Stump", &g);
                base.addComponent<MeshRenderer>().mesh = stump;
                base.addComponent<MeshCollider>().mesh = stump;
                base.addComponent<BrokenTowerCollisionIgnore>();
                int i = 0;
                for (const Chunk& c : kChunks) {
                    GameObject& piece = g.scene().createObject("Piece" + std::to_string(++i), &g);
                    piece.transform().setLocalPosition(c.position);
                    piece.transform().setLocalEulerAngles(c.euler);
                    MeshBuilder b(0.08f);
                    b.box({}, c.size, i % 2 ? kStone : kStoneDark);
                    MeshPtr m = b.build();
                    piece.addComponent<MeshRenderer>().mesh = m;
                    piece.addComponent<MeshCollider>().mesh = m;
                    piece.addComponent<BrokenTowerCollisionIgnore>();
                }
            }};
}

}  // namespace

void buildGameOverView(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    if (!refs.tower || !refs.canvas) return;

    // The fade draws over every other screen.
    GameObject& fadeCanvas = scene.createObject("FadeCanvas");
    auto& fc = fadeCanvas.addComponent<Canvas>();
    fc.referenceResolution = refs.canvas->getComponent<Canvas>()->referenceResolution;
    fc.sortOrder = 10;
    GameObject& fade = scene.createObject("FadeToBlack", &fadeCanvas);
    fade.addComponent<RectTransform>().stretch().fullBleed = true;
    auto& img = fade.addComponent<Image>();
    img.color = Color::clear();
    img.raycastTarget = false;

    auto* ch = refs.tower->getComponent<GameOver>();
    if (!ch) return;
    for (auto& b : refs.wallBars) ch->wallHealthBars.push_back(b);
    ch->FadeToBlack = &fade;
    ch->CastleBroken = castleBrokenTemplate();
    ch->Spawner = refs.spawner;
    ch->bows = refs.bows;
    ch->gameCams = refs.aimRig;
    ch->mainCam = refs.mainCamera;
    ch->crosshair = refs.crosshair;
    ch->music = refs.music;
    ch->roundScreen = refs.endOfRound;
}

}  // namespace bk
