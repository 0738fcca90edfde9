#include "content/EnemyTemplates.h"

#include <string>

#include "content/MeshBuilder.h"
#include "content/SoundTemplates.h"
#include "content/Sounds.h"
#include "game/enemies/BrokenTowerCollisionIgnore.h"
#include "game/enemies/CatapultShoot.h"
#include "game/enemies/CollisionIgnore.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/Fire.h"
#include "game/enemies/Health.h"
#include "game/enemies/Navigate.h"
#include "game/enemies/ShieldKnightGetWall.h"
#include "game/enemies/shield.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"

namespace bk {

// Sizes: the player looks from height 44 at enemies 60 to 200 units out, so a foot soldier is
// about 7 units tall, a rider 19 and a catapult 13; the dragon spans 40. Every root is held at
// its kind's height (knight 1, villager 0.1, rider 13, catapult 3.5, dragon 160), so each model
// puts its feet that far below its origin.
namespace {

const Color kSkin{0.93f, 0.74f, 0.58f}, kStraw{0.93f, 0.8f, 0.35f}, kLinen{0.7f, 0.55f, 0.38f};
const Color kSteel{0.72f, 0.75f, 0.8f}, kDarkSteel{0.42f, 0.45f, 0.5f}, kRed{0.72f, 0.12f, 0.1f};
const Color kBlue{0.15f, 0.3f, 0.7f}, kWood{0.55f, 0.36f, 0.18f}, kDarkWood{0.36f, 0.22f, 0.1f};
const Color kBrown{0.45f, 0.28f, 0.15f}, kGreen{0.2f, 0.5f, 0.22f}, kBelly{0.8f, 0.7f, 0.35f};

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

/// Dust at the feet while walking (Navigate sets its rate to 8 or 0).
GameObject& dust(GameObject& root, Vector3 local, float size) {
    GameObject& d = part(root, "Dust", local, nullptr);
    ParticleSystem& ps = particles(d, "dust", 8, 1.2f, size, Color{0.72f, 0.63f, 0.5f, 0.7f});
    ps.shapeRadius = size * 0.6f;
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

Template sinkDust(float size) {
    return {"SinkDust", [size](GameObject& g) {
                ParticleSystem& ps = particles(g, "dust", 25, 1.5f, size, Color{0.6f, 0.5f, 0.38f, 0.85f});
                ps.shapeRadius = size;
                ps.worldSpace = true;
            }};
}

/// Body parts shared by the foot soldiers: the root carries this mesh.
struct Soldier {
    Color cloth, legs;
    bool helmet = false;
};

MeshPtr torsoMesh(const Soldier& s, bool strawHat) {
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

MeshPtr legMesh(Color c) {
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

/// Walk: legs and arms swing, a footstep on each foot. Attack: the weapon arm strikes.
void soldierAnimator(GameObject& root, EnemySounds& sounds, float strike) {
    auto& an = root.addComponent<Animator>();
    Ref<EnemySounds> s = &sounds;
    AnimClip walk{"walk", 0.8f, "attack", false, {}, {}};
    walk.tracks = {
        {"LegL", false, {{0, {30, 0, 0}}, {0.4f, {-30, 0, 0}}, {0.8f, {30, 0, 0}}}},
        {"LegR", false, {{0, {-30, 0, 0}}, {0.4f, {30, 0, 0}}, {0.8f, {-30, 0, 0}}}},
        {"ArmL", false, {{0, {-20, 0, 0}}, {0.4f, {20, 0, 0}}, {0.8f, {-20, 0, 0}}}},
        {"ArmR", false, {{0, {20, 0, 0}}, {0.4f, {-20, 0, 0}}, {0.8f, {20, 0, 0}}}},
    };
    walk.events = {{0.2f, [s] { if (s) s->Move(); }}, {0.6f, [s] { if (s) s->Move(); }}};
    AnimClip attack{"attack", 1.0f, "attack", true, {}, {}};
    attack.tracks = {
        {"LegL", false, {{0, {10, 0, 0}}}},
        {"LegR", false, {{0, {-10, 0, 0}}}},
        {"ArmR", false, {{0, {-150, 0, 0}}, {0.35f, {-160, 0, 0}}, {0.5f, {strike, 0, 0}}, {1.0f, {-150, 0, 0}}}},
        {"ArmL", false, {{0, {-40, 0, 0}}}},
    };
    attack.events = {{0.5f, [s] { if (s) s->Attack(); }}};
    an.clips = {walk, attack};
}

/// The common parts of an enemy body: tag, body, collider, sound source, Health, dust, death.
struct BodySetup {
    float radius, height, centerY;
    bool meshCollider = false;
    MeshPtr collisionMesh;
    const char* deathSound;
    float effectSize;
};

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
    h.dustSinkEffect = sinkDust(s.effectSize);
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

void buildSoldier(GameObject& g, const Soldier& look, int weapon, bool strawHat, float feet, const char* death,
                  const char* attackSound) {
    // The model is built from the feet up and sits `feet` below the origin.
    addRenderer(g, shifted(torsoMesh(look, strawHat), -feet));
    for (const char* n : {"LegL", "LegR"}) {
        float x = n[3] == 'L' ? -0.45f : 0.45f;
        part(g, n, {x, 1.5f - feet, 0}, legMesh(look.legs));
    }
    part(g, "ArmL", {-1.15f, 3.5f - feet, 0}, armMesh(look.cloth, 0));
    part(g, "ArmR", {1.15f, 3.5f - feet, 0}, armMesh(look.cloth, weapon));
    auto& nav = g.addComponent<Navigate>();
    auto& h = g.addComponent<Health>();
    enemyBody(g, {1.1f, 5.5f, 2.75f - feet, false, nullptr, death, 2.0f}, h);
    nav.Dust = {&dust(g, {0, -feet + 0.2f, 0}, 1.2f)};
    auto& sounds = g.addComponent<EnemySounds>();
    Log& log = g.scene().services().log;
    sounds.attackSound = soundClip(attackSound, log);
    sounds.moveSound = soundClip("footstep", log);
    sounds.source = g.getComponent<AudioSource>();
    soldierAnimator(g, sounds, -60);
}


void soldierAt(GameObject& g, const Soldier& look, int weapon, bool hat, float feet, const char* death,
               const char* attackSound) {
    buildSoldier(g, look, weapon, hat, feet, death, attackSound);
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
            }};
}

}  // namespace

Template vilagerTemplate() {
    return {"Vilager", [](GameObject& g) {
                soldierAt(g, {kLinen, kBrown, false}, 1, true, 0.1f, "death_villager", "swing");
            }};
}

Template knightTemplate() {
    return {"Knight", [](GameObject& g) {
                soldierAt(g, {kSteel, kDarkSteel, true}, 2, false, 1, "death_knight", "sword_hit");
                g.find("ArmL")->getComponent<MeshRenderer>()->mesh = armMesh(kSteel, 0);
                // A red tabard over the mail.
                MeshBuilder b;
                b.append(*g.getComponent<MeshRenderer>()->mesh);
                b.box({0, 1.6f, 0.52f}, {1.2f, 1.8f, 0.06f}, kRed);
                g.getComponent<MeshRenderer>()->mesh = b.build();
            }};
}

Template shieldKnightWholeTemplate() {
    return {"ShieldKnightWhole", [](GameObject& root) {
                Scene& sc = root.scene();
                auto& getWall = root.addComponent<ShieldKnightGetWall>();
                GameObject& k = sc.createObject("ShieldKnight", &root);
                soldierAt(k, {kBlue, kDarkSteel, true}, 2, false, 1, "death_knight", "sword_hit");
                GameObject* arm = k.find("ArmL");
                GameObject& hand = sc.createObject("Hand", arm);
                hand.transform().setLocalPosition({-0.2f, -1.4f, 0.9f});
                getWall.knight = &k;
                // The shield: a tall kite in front of the knight, following the hand.
                GameObject& s = sc.createObject("Shield", &root);
                MeshBuilder b;
                b.box({0, 0, 0}, {2.6f, 3.6f, 0.25f}, kBlue);
                b.box({0, 0, 0.14f}, {0.4f, 3.2f, 0.05f}, Color{0.95f, 0.85f, 0.3f});
                b.box({0, 0.6f, 0.14f}, {2.2f, 0.4f, 0.05f}, Color{0.95f, 0.85f, 0.3f});
                b.cone({0, -1.8f, 0}, 1.3f, -1.2f, 4, kBlue);
                MeshPtr mesh = b.build();
                addRenderer(s, mesh);
                auto& srb = s.addComponent<Rigidbody>();
                srb.useGravity = false;
                srb.isKinematic = true;
                s.addComponent<MeshCollider>().mesh = mesh;
                auto& sh = s.addComponent<shield>();
                sh.hand = &hand;
                sh.Fire = flameTemplate(1.0f);
                s.addComponent<BrokenTowerCollisionIgnore>();
                k.getComponent<Navigate>()->shield = &s;
            }};
}

Template horseTemplate() {
    return {"Horse", [](GameObject& g) {
                // The rider: a knight whose legs sit astride; the root is held at 13.
                soldierAt(g, {kSteel, kDarkSteel, true}, 2, false, -0.5f, "death_horse", "sword_hit");
                GameObject& horse = part(g, "HorseModel", {0, -5.5f, 0}, nullptr);
                MeshBuilder b;
                b.box({0, 0, 0}, {3.0f, 3.4f, 8.0f}, kBrown);                 // barrel
                b.push({0, 2.2f, 4.2f}, Quaternion::euler(-35, 0, 0));
                b.box({0, 0, 0}, {1.6f, 4.2f, 1.8f}, kBrown);                 // neck
                b.pop();
                b.box({0, 4.2f, 5.8f}, {1.5f, 1.5f, 3.0f}, kBrown);           // head
                b.box({0, 3.9f, 1.5f}, {0.5f, 2.0f, 5.0f}, kDarkWood);        // mane
                b.box({0, 1.8f, 0}, {3.2f, 0.6f, 2.4f}, kRed);                // saddle cloth
                b.box({0, 0.4f, -4.6f}, {0.6f, 3.0f, 0.6f}, kDarkWood);       // tail
                addRenderer(horse, b.build());
                for (int i = 0; i < 4; ++i) {
                    const char* names[] = {"LegFL", "LegFR", "LegBL", "LegBR"};
                    float x = i % 2 ? 1.0f : -1.0f, z = i < 2 ? 3.0f : -3.0f;
                    MeshBuilder lb;
                    lb.box({0, -3.6f, 0}, {0.8f, 7.2f, 0.8f}, kBrown);
                    lb.box({0, -7.3f, 0}, {0.9f, 0.4f, 0.9f}, kDarkWood);
                    part(horse, names[i], {x, -1.0f, z}, lb.build());
                }
                auto& cap = horse.addComponent<CapsuleCollider>();
                cap.radius = 1.8f;
                cap.height = 9;
                cap.direction = 2;
                horse.addComponent<CollisionIgnore>();
                auto& an = horse.addComponent<Animator>();
                AnimClip gallop{"gallop", 0.6f, "attack", false, {}, {}};
                gallop.tracks = {
                    {"LegFL", false, {{0, {35, 0, 0}}, {0.3f, {-30, 0, 0}}, {0.6f, {35, 0, 0}}}},
                    {"LegFR", false, {{0, {20, 0, 0}}, {0.3f, {-40, 0, 0}}, {0.6f, {20, 0, 0}}}},
                    {"LegBL", false, {{0, {-30, 0, 0}}, {0.3f, {35, 0, 0}}, {0.6f, {-30, 0, 0}}}},
                    {"LegBR", false, {{0, {-40, 0, 0}}, {0.3f, {20, 0, 0}}, {0.6f, {-40, 0, 0}}}},
                };
                AnimClip rear{"attack", 1.2f, "attack", true, {}, {}};
                rear.tracks = {
                    {"", false, {{0, {0, 0, 0}}, {0.4f, {-18, 0, 0}}, {0.8f, {0, 0, 0}}, {1.2f, {0, 0, 0}}}},
                    {"LegFL", false, {{0, {0, 0, 0}}, {0.4f, {-60, 0, 0}}, {0.8f, {0, 0, 0}}}},
                    {"LegFR", false, {{0, {0, 0, 0}}, {0.4f, {-45, 0, 0}}, {0.8f, {0, 0, 0}}}},
                };
                an.clips = {gallop, rear};
                // The rider's legs hang either side of the horse.
                g.find("LegL")->transform().setLocalEulerAngles({0, 0, -25});
                g.find("LegR")->transform().setLocalEulerAngles({0, 0, 25});
                auto* anim = g.getComponent<Animator>();
                for (auto& clip : anim->clips) {
                    std::erase_if(clip.tracks, [](const AnimTrack& t) { return t.part == "LegL" || t.part == "LegR"; });
                    for (auto& e : clip.events)
                        if (clip.name == "walk") e.call = {};   // the hooves make no footsteps here
                }
                g.getComponent<Navigate>()->Horse = &horse;
                g.getComponent<Navigate>()->Dust = {&dust(g, {0, -12.8f, 0}, 2.5f)};
                g.getComponent<Health>()->horse = &horse;
                auto* cc = g.getComponent<CapsuleCollider>();
                cc->center = {0, 2.5f, 0};
                g.getComponent<EnemySounds>()->moveSound = soundClip("horse_neigh", g.scene().services().log);
            }};
}

Template catapultTemplate() {
    return {"Catapult", [](GameObject& g) {
                MeshBuilder b;
                float y0 = -3.5f;
                b.box({-2.2f, y0 + 2.2f, 0}, {0.6f, 0.6f, 10}, kWood);        // rails
                b.box({2.2f, y0 + 2.2f, 0}, {0.6f, 0.6f, 10}, kWood);
                for (float z : {-4.0f, 0.0f, 4.0f}) b.box({0, y0 + 2.2f, z}, {5, 0.5f, 0.5f}, kDarkWood);
                b.box({-2.2f, y0 + 5.2f, 1.5f}, {0.6f, 6, 0.6f}, kWood);      // uprights
                b.box({2.2f, y0 + 5.2f, 1.5f}, {0.6f, 6, 0.6f}, kWood);
                b.box({0, y0 + 8.0f, 1.5f}, {5.2f, 0.6f, 0.6f}, kDarkWood);   // cross beam the arm hits
                for (float x : {-2.7f, 2.7f})
                    for (float z : {-3.5f, 3.5f}) {
                        b.push({x, y0 + 1.5f, z}, Quaternion::euler(0, 0, 90));
                        b.cylinder({0, -0.3f, 0}, 1.5f, 0.6f, 10, kDarkWood);
                        b.pop();
                    }
                MeshPtr frame = b.build();
                addRenderer(g, frame);
                auto& h = g.addComponent<Health>();
                auto& nav = g.addComponent<Navigate>();
                enemyBody(g, {0, 0, 0, true, hullBox({0, y0 + 4.5f, 0}, {7, 9, 10}), "rock_hit", 4}, h);
                GameObject& arm = part(g, "Arm", {0, y0 + 2.6f, -1.0f}, nullptr);
                MeshBuilder a;
                a.box({0, 0, -5}, {0.6f, 0.6f, 10}, kWood);
                a.cylinder({0, 0.2f, -10}, 1.3f, 1.0f, 8, kDarkWood, 1.6f);   // bucket
                a.sphere({0, 1.2f, -10}, 0.9f, 4, 6, Color{0.55f, 0.55f, 0.55f});
                addRenderer(arm, a.build());
                nav.CatapultArm = &arm;
                nav.Ammo = catapultStoneTemplate();
                nav.CatapultAttack = soundClip("catapult_launch", g.scene().services().log);
                nav.Dust = {&dust(g, {-2.7f, y0 + 0.2f, 0}, 1.5f), &dust(g, {2.7f, y0 + 0.2f, 0}, 1.5f)};
                auto& fire = g.addComponent<Fire>();
                fire.fire = flameTemplate(3);
                fire.setEnabled(false);
                // Rolling and throwing need no poses (the arm follows the reload); the animator
                // still carries the attack flag like every other kind's.
                auto& an = g.addComponent<Animator>();
                an.clips = {AnimClip{"roll", 1, "attack", false, {}, {}}, AnimClip{"attack", 1, "attack", true, {}, {}}};
            }};
}

Template dragonTemplate() {
    return {"Dragon", [](GameObject& g) {
                MeshBuilder b;
                b.push({0, 0, 0}, Quaternion::euler(90, 0, 0));
                b.cylinder({0, -6, 0}, 2.4f, 12, 8, kGreen, 1.6f);            // body along z
                b.cylinder({0, 6, 0}, 1.6f, 4, 6, kGreen, 0.9f);              // neck
                b.cylinder({0, -14, 0}, 0.3f, 8, 6, kGreen, 1.6f);            // tail
                b.pop();
                b.box({0, 0.4f, 11.5f}, {2.2f, 1.8f, 3.2f}, kGreen);          // head
                b.box({0, -0.4f, 12.8f}, {1.6f, 0.6f, 2.0f}, kBelly);         // jaw
                b.cone({-0.7f, 1.3f, 10.6f}, 0.3f, 1.4f, 4, kBelly);          // horns
                b.cone({0.7f, 1.3f, 10.6f}, 0.3f, 1.4f, 4, kBelly);
                b.box({0, -1.9f, 0}, {2.6f, 0.5f, 9}, kBelly);                // belly
                for (float z : {-4.0f, -1.0f, 2.0f}) b.cone({0, 2.0f, z}, 0.5f, 1.4f, 4, kRed);   // spines
                MeshPtr body = b.build();
                addRenderer(g, body);
                for (int side = 0; side < 2; ++side) {
                    float s = side ? 1.0f : -1.0f;
                    MeshBuilder w;
                    w.triangle({0, 0, 3}, {s * 20, 0, -2}, {0, 0, -4}, kRed);
                    w.triangle({0, 0, 3}, {0, 0, -4}, {s * 20, 0, -2}, kRed);
                    w.box({s * 10, 0.2f, 0.5f}, {20, 0.4f, 0.5f}, kGreen);
                    part(g, side ? "WingR" : "WingL", {s * 1.5f, 1.0f, 1}, w.build());
                }
                auto& h = g.addComponent<Health>();
                auto& nav = g.addComponent<Navigate>();
                enemyBody(g, {0, 0, 0, true, hullBox({0, 0, 2}, {5, 5, 24}), "death_dragon", 6}, h);
                nav.Ammo = fireBallTemplate();
                auto& sounds = g.addComponent<EnemySounds>();
                Log& log = g.scene().services().log;
                sounds.attackSound = soundClip("dragon_roar", log);
                sounds.moveSound = soundClip("dragon_roar", log);
                sounds.source = g.getComponent<AudioSource>();
                Ref<EnemySounds> sr = &sounds;
                auto& an = g.addComponent<Animator>();
                AnimClip fly{"fly", 1.2f, "attack", false, {}, {}};
                fly.tracks = {
                    {"WingL", false, {{0, {0, 0, 35}}, {0.6f, {0, 0, -30}}, {1.2f, {0, 0, 35}}}},
                    {"WingR", false, {{0, {0, 0, -35}}, {0.6f, {0, 0, 30}}, {1.2f, {0, 0, -35}}}},
                };
                AnimClip attack = fly;
                attack.name = "attack";
                attack.whenValue = true;
                attack.length = 3;
                attack.tracks = {
                    {"WingL", false, {{0, {0, 0, 30}}, {1.5f, {0, 0, -25}}, {3, {0, 0, 30}}}},
                    {"WingR", false, {{0, {0, 0, -30}}, {1.5f, {0, 0, 25}}, {3, {0, 0, -30}}}},
                };
                attack.events = {{0.1f, [sr] { if (sr) sr->Attack(); }}};
                an.clips = {fly, attack};
            }};
}

Template catapultStoneTemplate() {
    return {"Stone", [](GameObject& g) {
                MeshBuilder b;
                b.sphere({0, 0, 0}, 1.6f, 4, 6, Color{0.55f, 0.53f, 0.5f});
                addRenderer(g, b.build());
                auto& shot = g.addComponent<CatapultShoot>();
                shot.debries = impact("StoneDebries", "dust", Color{0.6f, 0.55f, 0.45f, 0.9f}, 2.5f);
                shot.SoundPlayer = soundPlayerTemplate();
                shot.hitSound = soundClip("rock_hit", g.scene().services().log);
            }};
}

Template fireBallTemplate() {
    return {"FireBall", [](GameObject& g) {
                ParticleSystem& ps = particles(g, "fire", 60, 0.5f, 2.5f, Color{1, 0.7f, 0.2f, 1});
                ps.endColor = Color{1, 0.1f, 0, 0};
                ps.shapeRadius = 1;
                auto& l = g.addComponent<Light>();
                l.color = Color{1, 0.5f, 0.15f};
                l.intensity = 3;
                l.range = 25;
                auto& shot = g.addComponent<CatapultShoot>();
                shot.debries = impact("FireBallBlast", "fire", Color{1, 0.55f, 0.15f, 1}, 3);
                shot.SoundPlayer = soundPlayerTemplate();
                shot.hitSound = soundClip("fireball", g.scene().services().log);
            }};
}

}  // namespace bk
