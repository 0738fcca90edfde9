#include "content/OilTemplates.h"

#include <cmath>
#include <vector>

#include "content/MeshBuilder.h"
#include "content/Sounds.h"
#include "game/audio/SoundPlayer.h"
#include "game/bow/OilScale.h"
#include "game/bow/oil.h"
#include "game/bow/oilPosition.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"

namespace bk {

namespace {

// The spill is built at 1/300 of its size: its scale grows to 300, where it is a pool some 16
// units across, wide enough for a few enemies to wade through.
constexpr float kFull = 300;
constexpr float kRadius = 8.0f / kFull;

MeshPtr poolMesh() {
    MeshBuilder b(0.05f);
    std::vector<Vector2> rim;
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) / 14 * 6.2831853f;
        const float r = kRadius * (0.8f + 0.2f * std::sin(static_cast<float>(i) * 2.7f));
        rim.push_back({r * std::cos(a), r * std::sin(a)});
    }
    b.extrude(rim, 0.02f / kFull, 0.12f / kFull, Color{0.08f, 0.07f, 0.05f});
    return b.build();
}

}  // namespace

Template oilSpillTemplate() {
    MeshPtr pool = poolMesh();
    return {"Oil", [pool](GameObject& g) {
                Scene& scene = g.scene();
                g.setTag("Oil");
                g.transform().setLocalScale({1, 1, 1});
                auto& r = g.addComponent<MeshRenderer>();
                r.mesh = pool;
                r.castShadows = false;
                r.material().color = Color{1, 1, 1, 0.92f};
                // A ball round the pool's middle: where it meets the ground it is the pool, and
                // against the enemies' capsules it is the cheapest volume to test.
                auto& ball = g.addComponent<CapsuleCollider>();
                ball.isTrigger = true;
                ball.radius = kRadius;
                ball.height = 2 * kRadius;
                ball.direction = 1;
                g.addComponent<oil>();
                g.addComponent<oilPosition>();
                g.addComponent<OilScale>();

                // The fire undoes the spill's scale, so its flames keep their own size.
                GameObject& fire = scene.createObject("Fire", &g);
                fire.transform().setLocalScale(Vector3{1, 1, 1} * (1 / kFull));
                auto& crackle = fire.addComponent<AudioSource>();
                crackle.clip = soundClip("fire", scene.services().log);
                crackle.loop = true;
                crackle.playOnAwake = true;
                crackle.spatial = true;
                crackle.volume = 0.5f;
                GameObject& flames = scene.createObject("Flames", &fire);
                auto& ps = flames.addComponent<ParticleSystem>();
                ps.texture = "fire";
                ps.additive = true;
                ps.emissionRate = 90;
                ps.startLifetime = 1.0f;
                ps.startSize = 4.5f;
                ps.endSize = 1.0f;
                ps.startSpeed = 4.5f;
                ps.spread = 0.2f;
                ps.shapeRadius = 7;
                ps.startColor = Color{1, 0.7f, 0.25f, 1};
                ps.endColor = Color{1, 0.15f, 0.05f, 0};
                GameObject& glow = scene.createObject("Glow", &flames);
                glow.transform().setLocalPosition({0, 2, 0});
                auto& light = glow.addComponent<Light>();
                light.color = Color{1, 0.55f, 0.2f};
                light.intensity = 3;
                light.range = 22;
                fire.setActive(false);
            }};
}

Template oilSplashTemplate() {
    return {"OilSplash", [](GameObject& g) {
                Scene& scene = g.scene();
                auto& ps = g.addComponent<ParticleSystem>();
                ps.texture = "splash";
                ps.emitting = false;
                ps.worldSpace = false;
                ps.startLifetime = 0.8f;
                ps.startSize = 1.6f;
                ps.endSize = 2.6f;
                ps.startSpeed = 7;
                ps.spread = 0.5f;
                ps.gravity = 14;
                ps.shapeRadius = 0.8f;
                ps.startColor = Color{0.12f, 0.1f, 0.06f, 1};
                ps.endColor = Color{0.1f, 0.08f, 0.05f, 0};
                ps.emit(30);
                // The splash sound; the object goes once it has been heard, after its drops fell.
                g.addComponent<AudioSource>().spatial = true;
                g.addComponent<SoundPlayer>().SetAudioClip(soundClip("oil_splash", scene.services().log));
            }};
}

}  // namespace bk
