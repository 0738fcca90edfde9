#include "content/EnemyParts.h"

#include <string>

#include "content/MeshBuilder.h"
#include "content/SoundTemplates.h"
#include "content/Sounds.h"
#include "game/bow/FlameDissappear.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/Health.h"
#include "game/enemies/HitSpark.h"
#include "game/enemies/Navigate.h"
#include "game/scenery/ParticalDestroy.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

namespace bk::enemyparts {

namespace {
/// Beyond this many units from the camera the fast quality levels draw a soldier as one simple mesh.
constexpr float kFarDistance = 90;
}  // namespace

Material outlined() {
    Material m;
    m.name = "EnemyOutline";
    m.setFloat("_Outline", 0.006f);
    m.setColor("_OutlineColor", Color{0, 0, 0, 1});
    return m;
}

MeshRenderer& addRenderer(GameObject& g, MeshPtr mesh) {
    auto& r = g.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.materials = {outlined()};
    return r;
}

GameObject& part(GameObject& parent, const char* name, Vector3 local, MeshPtr mesh) {
    GameObject& g = parent.scene().createObject(name, &parent);
    g.transform().setLocalPosition(local);
    if (mesh) addRenderer(g, std::move(mesh));
    return g;
}

ParticleSystem& particles(GameObject& g, const char* texture, float rate, float life, float size, Color c) {
    auto& ps = g.addComponent<ParticleSystem>();
    ps.texture = texture;
    ps.emissionRate = rate;
    ps.startLifetime = life;
    ps.startSize = size;
    ps.endSize = size * 1.8f;
    ps.startColor = c;
    ps.endColor = Color{c.r, c.g, c.b, 0};
    ps.startSpeed = 1.2f;
    ps.spread = 0.6f;
    ps.additive = std::string(texture) == "fire" || std::string(texture) == "spark";
    return ps;
}

void sizeDust(ParticleSystem& ps, float size) {
    ps.startSize = size;
    ps.endSize = size * 1.8f;
    ps.shapeRadius = size * 0.6f;
}

/// Dust at the feet while walking (Navigate sets its rate to 8 or 0).
GameObject& dust(GameObject& root, Vector3 local, float size) {
    GameObject& d = part(root, "Dust", local, nullptr);
    sizeDust(particles(d, "dust", 8, 1.2f, size, Color{0.72f, 0.63f, 0.5f, 0.7f}), size);
    return d;
}

/// A burst of smoke and sparks, inactive until the death.
GameObject& deathEffect(GameObject& root, float size) {
    GameObject& e = part(root, "DeathEffect", {0, 0, 0}, nullptr);
    ParticleSystem& ps = particles(e, "smoke", 6, 1.5f, size, Color{0.5f, 0.5f, 0.5f, 0.8f});
    ps.emitting = true;
    e.setActive(false);
    return e;
}

/// The dead body's flames, two objects directly on it that fade once it has died: the
/// "Point light" dims out in well under a second, the "Particle System" shrinks away 2 s later.
void deathFlames(GameObject& root, float size, std::vector<Ref<GameObject>>& effects) {
    GameObject& light = part(root, "Point light", {0, size, 0}, nullptr);
    auto& l = light.addComponent<Light>();
    l.color = Color{1, 0.55f, 0.2f};
    l.intensity = 3;
    l.range = size * 8;
    light.addComponent<FlameDissappear>();
    light.setActive(false);
    GameObject& fire = part(root, "Particle System", {0, size, 0}, nullptr);
    ParticleSystem& ps = particles(fire, "fire", 18, 0.6f, size * 0.9f, Color{1, 0.7f, 0.25f, 1});
    ps.endColor = Color{1, 0.15f, 0.05f, 0};
    ps.endSize = size * 0.3f;
    ps.shapeRadius = size * 0.6f;
    ps.spread = 0.25f;
    fire.addComponent<FlameDissappear>();
    fire.setActive(false);
    effects.push_back(&light);
    effects.push_back(&fire);
}

Template sinkDust(float size) {
    return {"SinkDust", [size](GameObject& g) {
                ParticleSystem& ps = particles(g, "dust", 25, 1.5f, size, Color{0.6f, 0.5f, 0.38f, 0.85f});
                ps.shapeRadius = size;
                ps.worldSpace = true;
            }};
}

static MeshPtr torsoMesh(const Soldier& s, bool strawHat) {
    MeshBuilder b;
    b.box({0, 2.6f, 0}, {1.8f, 2.2f, 1.0f}, s.cloth);      // chest
    b.box({0, 1.5f, 0}, {1.7f, 0.4f, 1.0f}, kDarkWood);      // belt
    if (s.helmet) {
        b.box({0, 4.2f, 0}, {1.1f, 1.1f, 1.1f}, kSteel);
        b.cylinder({0, 4.75f, 0}, 0.62f, 0.35f, 8, kSteel, 0.2f);
        b.box({0, 4.25f, 0.56f}, {0.9f, 0.12f, 0.05f}, kDarkSteel);   // visor slit
        b.box({0, 5.1f, 0}, {0.15f, 0.5f, 0.8f}, kRed);               // crest
    } else {
        b.box({0, 4.2f, 0}, {1.0f, 1.0f, 1.0f}, kSkin);
        if (strawHat) {
            b.cylinder({0, 4.7f, 0}, 1.5f, 0.12f, 10, kStraw);
            b.cylinder({0, 4.8f, 0}, 0.65f, 0.6f, 8, kStraw, 0.3f);
        }
    }
    return b.build();
}

static MeshPtr legMesh(Color c) {
    MeshBuilder b;
    b.box({0, -0.75f, 0}, {0.6f, 1.5f, 0.6f}, c);
    b.box({0, -1.45f, 0.15f}, {0.65f, 0.3f, 0.85f}, kDarkWood);
    return b.build();
}

MeshPtr armMesh(Color c, int weapon) {
    MeshBuilder b;
    b.box({0, -0.8f, 0}, {0.5f, 1.6f, 0.5f}, c);
    b.box({0, -1.7f, 0}, {0.5f, 0.4f, 0.5f}, kSkin);
    if (weapon == 1) {   // pitchfork, held upright and forward
        b.box({0, -1.7f, 0.6f}, {0.15f, 0.15f, 4.2f}, kWood);
        for (float x : {-0.3f, 0.0f, 0.3f}) b.box({x, -1.7f, 2.9f}, {0.08f, 0.08f, 0.9f}, kDarkSteel);
        b.box({0, -1.7f, 2.45f}, {0.75f, 0.1f, 0.1f}, kDarkSteel);
    } else if (weapon == 2) {   // sword
        b.box({0, -1.7f, 0.5f}, {0.5f, 0.15f, 0.15f}, kDarkWood);
        b.box({0, -1.7f, 2.0f}, {0.12f, 0.3f, 2.8f}, kSteel);
    }
    return b.build();
}

/// The soldier's own sounds, for its clips' events (on the object with the animator).
void footstep(GameObject& g) {
    if (auto* s = g.getComponent<EnemySounds>()) s->Move();
}
void strikeSound(GameObject& g) {
    if (auto* s = g.getComponent<EnemySounds>()) s->Attack();
}

/// Walk: legs and arms swing, a footstep on each foot. Attack: the weapon arm strikes.
static std::vector<AnimClip> makeSoldierClips(float strike) {
    AnimClip walk{"walk", 0.8f, "attack", false, {}, {}};
    walk.tracks = {
        {"LegL", false, {{0, {30, 0, 0}}, {0.4f, {-30, 0, 0}}, {0.8f, {30, 0, 0}}}},
        {"LegR", false, {{0, {-30, 0, 0}}, {0.4f, {30, 0, 0}}, {0.8f, {-30, 0, 0}}}},
        {"ArmL", false, {{0, {-20, 0, 0}}, {0.4f, {20, 0, 0}}, {0.8f, {-20, 0, 0}}}},
        {"ArmR", false, {{0, {20, 0, 0}}, {0.4f, {-20, 0, 0}}, {0.8f, {20, 0, 0}}}},
    };
    walk.events = {{0.2f, footstep}, {0.6f, footstep}};
    AnimClip attack{"attack", 1.0f, "attack", true, {}, {}};
    attack.tracks = {
        {"LegL", false, {{0, {10, 0, 0}}}},
        {"LegR", false, {{0, {-10, 0, 0}}}},
        {"ArmR", false, {{0, {-150, 0, 0}}, {0.35f, {-160, 0, 0}}, {0.5f, {strike, 0, 0}}, {1.0f, {-150, 0, 0}}}},
        {"ArmL", false, {{0, {-40, 0, 0}}}},
    };
    attack.events = {{0.5f, strikeSound}};
    return {walk, attack};
}

AnimClips soldierClips() {
    // Made once: every soldier plays the same clips.
    static const AnimClips clips(makeSoldierClips(-60));
    return clips;
}

Collider& enemyBody(GameObject& g, const BodySetup& s, Health& h) {
    g.setTag("Enemy");
    auto& rb = g.addComponent<Rigidbody>();
    rb.useGravity = false;
    rb.isKinematic = true;   // moved by Navigate; the death makes it a falling body
    rb.freezeRotation = false;
    Collider* c;
    if (s.meshCollider) {
        auto& mc = g.addComponent<MeshCollider>();
        mc.mesh = s.collisionMesh;
        c = &mc;
    } else {
        auto& cc = g.addComponent<CapsuleCollider>();
        cc.radius = s.radius;
        cc.height = s.height;
        cc.center = {0, s.centerY, 0};
        c = &cc;
    }
    auto& src = g.addComponent<AudioSource>();
    src.spatial = true;
    Log& log = g.scene().services().log;
    h.colliders = {c};
    h.deathSounds = {soundClip(s.deathSound, log)};
    h.deathEffects = {&deathEffect(g, s.effectSize)};
    deathFlames(g, s.effectSize, h.deathEffects);
    h.dustSinkEffect = sinkDust(s.effectSize);
    auto& spark = g.addComponent<HitSpark>();
    spark.spark = hitSparkTemplate();
    spark.SoundPlayer = soundPlayerTemplate();
    spark.hitSound = soundClip("arrow_hit", log);
    return *c;
}

/// A box for a moving mesh collider: its hull is eight corners, cheap for the physics to test.
MeshPtr hullBox(Vector3 centre, Vector3 size) {
    MeshBuilder b(0);
    b.box(centre, size, Color{1, 1, 1});
    return b.build();
}

MeshPtr shifted(MeshPtr m, float dy) {
    MeshBuilder b(0);
    b.push({0, dy, 0});
    b.append(*m);
    b.pop();
    return b.build();
}

/// The soldier seen from afar, where its limbs are a few pixels: one mesh of a handful of boxes,
/// the arms against the body, the legs standing together and no faces underneath (the tower sees
/// them from above).
static MeshPtr farSoldierMesh(const Soldier& s, int weapon, bool strawHat) {
    MeshBuilder b;
    b.box({0, 2.4f, 0}, {2.8f, 2.6f, 1.0f}, s.cloth, false);
    b.box({0, 4.2f, 0}, Vector3::one() * (s.helmet ? 1.1f : 1.0f), s.helmet ? kSteel : kSkin, false);
    if (strawHat) b.box({0, 4.75f, 0}, {2.6f, 0.3f, 2.6f}, kStraw);
    b.box({0, 0.75f, 0}, {1.5f, 1.5f, 0.6f}, s.legs, false);
    if (weapon == 1) b.box({1.15f, 1.8f, 0.9f}, {0.15f, 0.15f, 4.2f}, kWood, false);
    if (weapon == 2) b.box({1.15f, 1.8f, 2.0f}, {0.12f, 0.3f, 2.8f}, kSteel, false);
    return b.build();
}

void buildSoldier(GameObject& g, const Soldier& look, int weapon, bool strawHat, float feet, const char* death,
                  const char* attackSound) {
    // The model is built from the feet up and sits `feet` below the origin.
    MeshRenderer& body = addRenderer(g, shifted(torsoMesh(look, strawHat), -feet));
    body.farMesh = shifted(farSoldierMesh(look, weapon, strawHat), -feet);
    body.farDistance = kFarDistance;
    for (const char* n : {"LegL", "LegR"}) {
        float x = n[3] == 'L' ? -0.45f : 0.45f;
        part(g, n, {x, 1.5f - feet, 0}, legMesh(look.legs));
    }
    part(g, "ArmL", {-1.15f, 3.5f - feet, 0}, armMesh(look.cloth, 0));
    part(g, "ArmR", {1.15f, 3.5f - feet, 0}, armMesh(look.cloth, weapon));
    for (const char* n : {"LegL", "LegR", "ArmL", "ArmR"}) g.find(n)->getComponent<MeshRenderer>()->farDistance = kFarDistance;
    auto& nav = g.addComponent<Navigate>();
    auto& h = g.addComponent<Health>();
    enemyBody(g, {1.1f, 5.5f, 2.75f - feet, false, nullptr, death, 2.0f}, h);
    nav.Dust = {&dust(g, {0, -feet + 0.2f, 0}, 1.2f)};
    auto& sounds = g.addComponent<EnemySounds>();
    Log& log = g.scene().services().log;
    sounds.attackSound = soundClip(attackSound, log);
    sounds.moveSound = soundClip("footstep", log);
    sounds.source = g.getComponent<AudioSource>();
    g.addComponent<Animator>().clips = soldierClips();
}


Template flameTemplate(float size) {
    return {"Flame", [size](GameObject& g) {
                ParticleSystem& ps = particles(g, "fire", 30, 0.7f, size, Color{1, 0.7f, 0.25f, 1});
                ps.endColor = Color{1, 0.15f, 0.05f, 0};
                ps.endSize = size * 0.3f;
                ps.shapeRadius = size * 0.7f;
                ps.spread = 0.25f;
                ps.startSpeed = size;
                auto& l = g.addComponent<Light>();
                l.color = Color{1, 0.55f, 0.2f};
                l.intensity = 2.5f;
                l.range = size * 6;
            }};
}

Template hitSparkTemplate() {
    return {"HitSpark", [](GameObject& g) {
                // A bright flash of sparks thrown out from where the arrow went in, over in a
                // third of a second; big enough to catch the eye from the tower 150 units away.
                ParticleSystem& ps = particles(g, "spark", 0, 0.35f, 2.2f, Color{1, 0.9f, 0.45f, 1});
                ps.endColor = Color{1, 0.45f, 0.1f, 0};
                ps.endSize = 0.6f;
                ps.worldSpace = false;
                ps.shapeRadius = 0.4f;
                ps.startSpeed = 9;
                ps.spread = 1;
                ps.emitting = false;
                ps.emit(24);
                g.addComponent<ParticalDestroy>();
            }};
}

Template impact(const char* name, const char* texture, Color c, float size) {
    return {name, [texture, c, size](GameObject& g) {
                // A burst in the effect's own space, made once: it needs no pose to be set first.
                ParticleSystem& ps = particles(g, texture, 0, 1.4f, size, c);
                ps.worldSpace = false;
                ps.shapeRadius = size;
                ps.startSpeed = size * 2;
                ps.spread = 1;
                ps.gravity = 4;
                ps.emitting = false;
                ps.emit(40);
                g.addComponent<ParticalDestroy>();   // the burst is over in 1.4 s
            }};
}

}  // namespace bk::enemyparts
