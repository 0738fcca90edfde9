/*
 * Builds the enemies and their two shots as templates, each a name with a function that fills in
 * an object. Kinds with a soldier in them call buildSoldier first and then look up and change what
 * it made, so those edits must stay after that call. The catapult and the dragon model their own
 * bodies, add Health and Navigate themselves and hand the Health to enemyBody. Navigate is where
 * the pieces meet: it is given the shield, horse, throwing arm, dust or ammunition of its kind.
 * Animation clips made here are static locals shared between instances, so nothing belonging to
 * one enemy may go into them.
 */
#include "content/EnemyTemplates.h"

#include <string>

#include "content/EnemyParts.h"
#include "content/MeshBuilder.h"
#include "content/Scenery.h"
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
using namespace enemyparts;

// The plainest kind: everything comes from buildSoldier, with a pitchfork (weapon 1) and a straw
// hat. The 0.1 is the height its root is held at, which puts the feet on the ground.
Template vilagerTemplate() {
    return {"Vilager", [](GameObject& g) {
                buildSoldier(g, {kLinen, kBrown, false}, 1, true, 0.1f, "death_villager", "swing");
            }};
}

// Starts from the common soldier with a sword and helmet, then replaces the left arm and adds a
// tabard to the body. The lookups are used without a null check, so they depend on buildSoldier
// making a part called ArmL and giving the root both a near and a far mesh.
Template knightTemplate() {
    return {"Knight", [](GameObject& g) {
                buildSoldier(g, {kSteel, kDarkSteel, true}, 2, false, 1, "death_knight", "sword_hit");
                // Weapon 0 gives an empty-handed arm; the sword stays in the other one. The steel
                // colour matches the cloth colour passed to buildSoldier.
                g.find("ArmL")->getComponent<MeshRenderer>()->mesh = armMesh(kSteel, 0);
                // A red tabard over the mail.
                MeshBuilder b;
                // A mesh is extended by appending it to a new builder and adding to that; the
                // renderer then takes the result in place of the old mesh.
                b.append(*g.getComponent<MeshRenderer>()->mesh);
                // The tabard is 0.06 thick around z 0.52, so it reaches from 0.49 to 0.55.
                b.box({0, 1.6f, 0.52f}, {1.2f, 1.8f, 0.06f}, kRed);
                auto* body = g.getComponent<MeshRenderer>();
                body->mesh = b.build();
                // The far mesh needs the same tabard, or the knight would lose his red front when
                // the renderer changes meshes. The final false leaves out the box's underside.
                MeshBuilder far;
                far.append(*body->farMesh);
                far.box({0, 1.6f, 0.52f}, {1.2f, 1.8f, 0.06f}, kRed, false);
                body->farMesh = far.build();
            }};
}

// The root holds two siblings, the knight and the shield. The shield is not a child of the knight,
// so it gets its place by following the Hand object, and the links between the pieces have to be
// set by hand here.
Template shieldKnightWholeTemplate() {
    return {"ShieldKnightWhole", [](GameObject& root) {
                Scene& sc = root.scene();
                auto& getWall = root.addComponent<ShieldKnightGetWall>();
                GameObject& k = sc.createObject("ShieldKnight", &root);
                buildSoldier(k, {kBlue, kDarkSteel, true}, 2, false, 1, "death_knight", "sword_hit");
                GameObject* arm = k.find("ArmL");
                // An empty marker under the left arm: it swings with the arm's animation and gives
                // the shield a moving point to follow.
                GameObject& hand = sc.createObject("Hand", arm);
                hand.transform().setLocalPosition({-0.2f, -1.4f, 0.9f});
                getWall.knight = &k;
                // The shield: a tall kite in front of the knight, following the hand.
                GameObject& s = sc.createObject("Shield", &root);
                MeshBuilder b;
                b.box({0, 0, 0}, {2.6f, 3.6f, 0.25f}, kBlue);
                b.box({0, 0, 0.14f}, {0.4f, 3.2f, 0.05f}, Color{0.95f, 0.85f, 0.3f});
                b.box({0, 0.6f, 0.14f}, {2.2f, 0.4f, 0.05f}, Color{0.95f, 0.85f, 0.3f});
                // The cone starts at the board's lower edge (half of 3.6 is 1.8) and its negative
                // height points it down, ending at y -3.0. Its radius is half the board's width of
                // 2.6.
                b.cone({0, -1.8f, 0}, 1.3f, -1.2f, 4, kBlue);
                MeshPtr mesh = b.build();
                MeshRenderer& shieldRenderer = addRenderer(s, mesh);
                // Afar: the board and its point, the cross painted on the front.
                MeshBuilder far;
                far.box({0, 0, 0}, {2.6f, 3.6f, 0.25f}, kBlue, false);
                far.cone({0, -1.8f, 0}, 1.3f, -1.2f, 4, kBlue, MeshBuilder::kNoCaps);
                const Color gold{0.95f, 0.85f, 0.3f};
                // The board's front face lies at z 0.125, so at 0.14 the painted cross stands just
                // clear of it and does not flicker against it. The two quads share one plane,
                // which does not show because they have the same colour.
                far.quad({-0.2f, -1.6f, 0.14f}, {0.2f, -1.6f, 0.14f}, {0.2f, 1.6f, 0.14f}, {-0.2f, 1.6f, 0.14f}, gold);
                far.quad({-1.1f, 0.4f, 0.14f}, {1.1f, 0.4f, 0.14f}, {1.1f, 0.8f, 0.14f}, {-1.1f, 0.8f, 0.14f}, gold);
                shieldRenderer.farMesh = far.build();
                shieldRenderer.farDistance = 90;
                // Kinematic and without gravity: the shield is placed by code and is not pushed
                // about by forces, yet still takes part in collisions through its own collider.
                auto& srb = s.addComponent<Rigidbody>();
                srb.useGravity = false;
                srb.isKinematic = true;
                s.addComponent<MeshCollider>().mesh = mesh;
                auto& sh = s.addComponent<shield>();
                sh.hand = &hand;
                sh.Fire = flameTemplate(1.0f);
                s.addComponent<BrokenTowerCollisionIgnore>();
                // Navigate was added to the knight by buildSoldier, so this link can only be made
                // after that call.
                k.getComponent<Navigate>()->shield = &s;
            }};
}

// Two animated objects in one enemy: the rider is the root, with the Health and Navigate, and the
// horse is a child with its own collider and Animator. The soldier's legs, clips, dust, collider
// and move sound are all adjusted afterwards to suit a rider.
Template horseTemplate() {
    return {"Horse", [](GameObject& g) {
                // The rider: a knight whose legs sit astride; the root is held at 13.
                buildSoldier(g, {kSteel, kDarkSteel, true}, 2, false, -0.5f, "death_horse", "sword_hit");
                // No mesh is passed, because the renderer is added below, where its far mesh can
                // be set as well.
                GameObject& horse = part(g, "HorseModel", {0, -5.5f, 0}, nullptr);
                // Afar (bottoms = false) the model is seen from above and mostly from the front.
                auto horseBoxes = [](MeshBuilder& m, bool bottoms) {
                    m.box({0, 0, 0}, {3.0f, 3.4f, 8.0f}, kBrown, bottoms);                 // barrel
                    // The push tilts only the neck; without the matching pop the head and
                    // everything after it would be tilted too.
                    m.push({0, 2.2f, 4.2f}, Quaternion::euler(-35, 0, 0));
                    m.box({0, 0, 0}, {1.6f, 4.2f, 1.8f}, kBrown, bottoms);                 // neck
                    m.pop();
                    m.box({0, 4.2f, 5.8f}, {1.5f, 1.5f, 3.0f}, kBrown, bottoms);           // head
                    m.box({0, 3.9f, 1.5f}, {0.5f, 2.0f, 5.0f}, kDarkWood, bottoms);        // mane
                    m.box({0, 1.8f, 0}, {3.2f, 0.6f, 2.4f}, kRed, bottoms);                // saddle cloth
                    if (bottoms) m.box({0, 0.4f, -4.6f}, {0.6f, 3.0f, 0.6f}, kDarkWood);   // tail
                };
                MeshBuilder b;
                horseBoxes(b, true);
                MeshRenderer& horseBody = addRenderer(horse, b.build());
                // Afar: the body without its tail and the four legs standing, in one mesh.
                MeshBuilder far;
                horseBoxes(far, false);
                // These legs run from y -1 to -8.6, close to the jointed ones, which hang from -1
                // and end at -8.5, so the horse keeps its height when the meshes change.
                for (int i = 0; i < 4; ++i)
                    far.box({i % 2 ? 1.0f : -1.0f, -4.8f, i < 2 ? 3.0f : -3.0f}, {0.8f, 7.6f, 0.8f}, kBrown, false);
                horseBody.farMesh = far.build();
                horseBody.farDistance = 90;
                // The index picks the corner: odd is right, and below 2 is front, so i = 2 gives x
                // -1, z -3 and the name LegBL. The names must match the tracks of the horse's
                // clips. Each leg's mesh hangs down from its own origin, so a rotation swings it
                // from the hip.
                for (int i = 0; i < 4; ++i) {
                    const char* names[] = {"LegFL", "LegFR", "LegBL", "LegBR"};
                    float x = i % 2 ? 1.0f : -1.0f, z = i < 2 ? 3.0f : -3.0f;
                    MeshBuilder lb;
                    lb.box({0, -3.6f, 0}, {0.8f, 7.2f, 0.8f}, kBrown);
                    lb.box({0, -7.3f, 0}, {0.9f, 0.4f, 0.9f}, kDarkWood);
                    // The legs get a switching distance but no far mesh, since the body's far mesh
                    // already includes them. Keep this distance equal to the body's, or legs would
                    // be doubled or missing in between.
                    part(horse, names[i], {x, -1.0f, z}, lb.build()).getComponent<MeshRenderer>()->farDistance = 90;
                }
                // Direction 2 lays the capsule along z, the length of the horse; its height of 9
                // covers the barrel, which is 8 long.
                auto& cap = horse.addComponent<CapsuleCollider>();
                cap.radius = 1.8f;
                cap.height = 9;
                cap.direction = 2;
                horse.addComponent<CollisionIgnore>();
                // Made once: every horse gallops and rears alike.
                static const AnimClips horseClips = [] {
                    // Plays while the attack flag is false. First and last keys are equal so that
                    // the stride repeats without a jump, and the hind legs swing opposite to the
                    // front ones: at 0.3 s LegFL is at -30 while LegBL is at 35.
                    AnimClip gallop{"gallop", 0.6f, "attack", false, {}, {}};
                    gallop.tracks = {
                        {"LegFL", false, {{0, {35, 0, 0}}, {0.3f, {-30, 0, 0}}, {0.6f, {35, 0, 0}}}},
                        {"LegFR", false, {{0, {20, 0, 0}}, {0.3f, {-40, 0, 0}}, {0.6f, {20, 0, 0}}}},
                        {"LegBL", false, {{0, {-30, 0, 0}}, {0.3f, {35, 0, 0}}, {0.6f, {-30, 0, 0}}}},
                        {"LegBR", false, {{0, {-40, 0, 0}}, {0.3f, {20, 0, 0}}, {0.6f, {-40, 0, 0}}}},
                    };
                    // Plays while the attack flag is true. The forelegs are highest at 0.4 s and
                    // down again by 0.8, leaving 0.4 s of the 1.2 before the clip ends.
                    AnimClip rear{"attack", 1.2f, "attack", true, {}, {}};
                    rear.tracks = {
                        {"", false, {{0, {0, 0, 0}}, {0.4f, {-18, 0, 0}}, {0.8f, {0, 0, 0}}, {1.2f, {0, 0, 0}}}},
                        {"LegFL", false, {{0, {0, 0, 0}}, {0.4f, {-60, 0, 0}}, {0.8f, {0, 0, 0}}}},
                        {"LegFR", false, {{0, {0, 0, 0}}, {0.4f, {-45, 0, 0}}, {0.8f, {0, 0, 0}}}},
                    };
                    return AnimClips{gallop, rear};
                }();
                horse.addComponent<Animator>().clips = horseClips;
                // The rider's legs hang either side of the horse.
                g.find("LegL")->transform().setLocalEulerAngles({0, 0, -25});
                g.find("LegR")->transform().setLocalEulerAngles({0, 0, 25});
                // The rider's clips are a copy of the soldier's without the leg tracks, which
                // would otherwise overwrite the astride pose set just above. Working on a copy
                // leaves the foot soldiers' walk as it is.
                static const AnimClips riderClips = [] {
                    std::vector<AnimClip> clips = soldierClips().all();
                    for (auto& clip : clips) {
                        std::erase_if(clip.tracks, [](const AnimTrack& t) { return t.part == "LegL" || t.part == "LegR"; });
                        for (auto& e : clip.events)
                            if (clip.name == "walk") e.call = {};   // the hooves make no footsteps here
                    }
                    return AnimClips(std::move(clips));
                }();
                g.getComponent<Animator>()->clips = riderClips;
                g.getComponent<Navigate>()->Horse = &horse;
                // The rider's own dust, made for a soldier's feet, goes down to the hooves: one
                // dust for the walking horse, none at the seat.
                GameObject* hooves = g.find("Dust");
                // With the root held at 13, this is 0.2 above the ground.
                hooves->transform().setLocalPosition({0, -12.8f, 0});
                sizeDust(*hooves->getComponent<ParticleSystem>(), 2.5f);
                g.getComponent<Navigate>()->Dust = {hooves};
                g.getComponent<Health>()->horse = &horse;
                // Raises the rider's capsule to his body; the horse below has a capsule of its
                // own.
                auto* cc = g.getComponent<CapsuleCollider>();
                cc->center = {0, 2.5f, 0};
                g.getComponent<EnemySounds>()->moveSound = soundClip("horse_neigh", g.scene().services().log);
            }};
}

// Heights are written as y0 plus the height above the ground, y0 being the ground as seen from a
// root held at 3.5. A wheel of radius 1.5 centred at y0 + 1.5 therefore just touches it.
Template catapultTemplate() {
    return {"Catapult", [](GameObject& g) {
                float y0 = -3.5f;
                // One description of the frame serves both meshes, so a change to it appears near
                // and far alike.
                auto frameBoxes = [y0](MeshBuilder& m, bool bottoms) {
                    m.box({-2.2f, y0 + 2.2f, 0}, {0.6f, 0.6f, 10}, kWood, bottoms);   // rails
                    m.box({2.2f, y0 + 2.2f, 0}, {0.6f, 0.6f, 10}, kWood, bottoms);
                    for (float z : {-4.0f, 0.0f, 4.0f}) m.box({0, y0 + 2.2f, z}, {5, 0.5f, 0.5f}, kDarkWood, bottoms);
                    m.box({-2.2f, y0 + 5.2f, 1.5f}, {0.6f, 6, 0.6f}, kWood, bottoms);   // uprights
                    m.box({2.2f, y0 + 5.2f, 1.5f}, {0.6f, 6, 0.6f}, kWood, bottoms);
                    m.box({0, y0 + 8.0f, 1.5f}, {5.2f, 0.6f, 0.6f}, kDarkWood, bottoms);   // cross beam the arm hits
                };
                MeshBuilder b;
                frameBoxes(b, true);
                MeshBuilder far;   // afar, the same frame (seen from above) on six-sided wheels
                frameBoxes(far, false);
                for (float x : {-2.7f, 2.7f})
                    for (float z : {-3.5f, 3.5f}) {
                        // Turned onto its side the wheel's top faces −x: only its outer face shows.
                        const int outer = x < 0 ? MeshBuilder::kTopCap : MeshBuilder::kBottomCap;
                        b.push({x, y0 + 1.5f, z}, Quaternion::euler(0, 0, 90));
                        b.cylinder({0, -0.3f, 0}, 1.5f, 0.6f, 10, kDarkWood, -1, outer);
                        b.pop();
                        far.push({x, y0 + 1.5f, z}, Quaternion::euler(0, 0, 90));
                        far.cylinder({0, -0.3f, 0}, 1.5f, 0.6f, 6, kDarkWood, -1, outer);
                        far.pop();
                    }
                MeshPtr frame = b.build();
                MeshRenderer& frameRenderer = addRenderer(g, frame);
                frameRenderer.farMesh = far.build();
                frameRenderer.farDistance = 90;
                auto& h = g.addComponent<Health>();
                auto& nav = g.addComponent<Navigate>();
                // The zeros stand in for the radius, height and centre, as this body collides with
                // a mesh instead. The box is 9 high around y0 + 4.5, so it reaches from the ground
                // to 9 above it. Health has to exist already, since enemyBody takes a reference to
                // it.
                enemyBody(g, {0, 0, 0, true, hullBox({0, y0 + 4.5f, 0}, {7, 9, 10}), "rock_hit", 4}, h);
                // The arm's origin is its pivot: the beam is modelled from z 0 back to -10, so
                // turning this object swings the bucket in an arc up towards the cross beam.
                GameObject& arm = part(g, "Arm", {0, y0 + 2.6f, -1.0f}, nullptr);
                MeshBuilder a;
                a.box({0, 0, -5}, {0.6f, 0.6f, 10}, kWood);
                a.cylinder({0, 0.2f, -10}, 1.3f, 1.0f, 8, kDarkWood, 1.6f);   // bucket
                a.sphere({0, 1.2f, -10}, 0.9f, 4, 6, Color{0.55f, 0.55f, 0.55f});
                MeshRenderer& armRenderer = addRenderer(arm, a.build());
                MeshBuilder farArm;
                farArm.box({0, 0, -5}, {0.6f, 0.6f, 10}, kWood, false);
                // The bucket becomes a box of the same height, 0.2 to 1.2, and the stone a smaller
                // one from 1.0 to 1.6, so that it still shows above the rim.
                farArm.box({0, 0.7f, -10}, {2.8f, 1.0f, 2.8f}, kDarkWood, false);
                farArm.box({0, 1.3f, -10}, {1.5f, 0.6f, 1.5f}, Color{0.55f, 0.55f, 0.55f}, false);
                armRenderer.farMesh = farArm.build();
                armRenderer.farDistance = 90;
                nav.CatapultArm = &arm;
                nav.Ammo = catapultStoneTemplate();
                nav.CatapultAttack = soundClip("catapult_launch", g.scene().services().log);
                // One dust effect beneath each row of wheels, 0.2 above the ground.
                nav.Dust = {&dust(g, {-2.7f, y0 + 0.2f, 0}, 1.5f), &dust(g, {2.7f, y0 + 0.2f, 0}, 1.5f)};
                auto& fire = g.addComponent<Fire>();
                fire.fire = flameTemplate(3);
                // Starts switched off, so a new catapult is not alight; the flames are ready for
                // when the component is enabled.
                fire.setEnabled(false);
                // Rolling and throwing need no poses (the arm follows the reload); the animator
                // still carries the attack flag like every other kind's.
                static const AnimClips catapultClips{AnimClip{"roll", 1, "attack", false, {}, {}},
                                                     AnimClip{"attack", 1, "attack", true, {}, {}}};
                g.addComponent<Animator>().clips = catapultClips;
            }};
}

// Body and head form one mesh, while each wing is a separate part so that the clips can beat it.
// It walks on nothing, so unlike the other kinds it gets no dust for Navigate here.
Template dragonTemplate() {
    return {"Dragon", [](GameObject& g) {
                MeshBuilder b;
                // Cylinders are built along y; this quarter turn lays them along z, so their y
                // values read as positions from tail (-14) to neck (10).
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
                    // The same triangle twice with opposite winding, so the thin wing is visible
                    // from above and from below. The wing starts at its own origin, which makes
                    // the shoulder the point it turns about.
                    w.triangle({0, 0, 3}, {s * 20, 0, -2}, {0, 0, -4}, kRed);
                    w.triangle({0, 0, 3}, {0, 0, -4}, {s * 20, 0, -2}, kRed);
                    w.box({s * 10, 0.2f, 0.5f}, {20, 0.4f, 0.5f}, kGreen);
                    part(g, side ? "WingR" : "WingL", {s * 1.5f, 1.0f, 1}, w.build());
                }
                auto& h = g.addComponent<Health>();
                auto& nav = g.addComponent<Navigate>();
                // The hull spans 2.5 to either side and z -10 to 14: it holds the body and head,
                // but not the wings or the last 4 units of the tail.
                enemyBody(g, {0, 0, 0, true, hullBox({0, 0, 2}, {5, 5, 24}), "death_dragon", 6}, h);
                nav.Ammo = fireBallTemplate();
                auto& sounds = g.addComponent<EnemySounds>();
                Log& log = g.scene().services().log;
                sounds.attackSound = soundClip("dragon_roar", log);
                sounds.moveSound = soundClip("dragon_roar", log);
                // The AudioSource comes from enemyBody, so this has to follow that call.
                sounds.source = g.getComponent<AudioSource>();
                // Made once: every dragon flies and breathes alike.
                static const AnimClips dragonClips = [] {
                    AnimClip fly{"fly", 1.2f, "attack", false, {}, {}};
                    fly.tracks = {
                        {"WingL", false, {{0, {0, 0, 35}}, {0.6f, {0, 0, -30}}, {1.2f, {0, 0, 35}}}},
                        {"WingR", false, {{0, {0, 0, -35}}, {0.6f, {0, 0, 30}}, {1.2f, {0, 0, -35}}}},
                    };
                    // Copying fly keeps the name of the flag; the clip then answers to its true
                    // value and gets a slower beat, 3 s instead of 1.2. The wings' angles are
                    // mirrored in sign so that both rise together.
                    AnimClip attack = fly;
                    attack.name = "attack";
                    attack.whenValue = true;
                    attack.length = 3;
                    attack.tracks = {
                        {"WingL", false, {{0, {0, 0, 30}}, {1.5f, {0, 0, -25}}, {3, {0, 0, 30}}}},
                        {"WingR", false, {{0, {0, 0, -30}}, {1.5f, {0, 0, 25}}, {3, {0, 0, -30}}}},
                    };
                    // Sounds the roar 0.1 s into the attack, through the EnemySounds set up above.
                    attack.events = {{0.1f, strikeSound}};
                    return AnimClips{fly, attack};
                }();
                g.addComponent<Animator>().clips = dragonClips;
            }};
}

// Handed to the catapult's Navigate as its ammunition. The flight and hit belong to CatapultShoot,
// which gets the debris, the sound player and the sound to use.
Template catapultStoneTemplate() {
    return {"Stone", [](GameObject& g) {
                MeshBuilder b;
                b.sphere({0, 0, 0}, 1.6f, 4, 6, Color{0.55f, 0.53f, 0.5f});
                addRenderer(g, b.build());
                auto& shot = g.addComponent<CatapultShoot>();
                shot.debries = stoneDebrisTemplate();
                shot.SoundPlayer = soundPlayerTemplate();
                shot.hitSound = soundClip("rock_hit", g.scene().services().log);
            }};
}

// Uses the same CatapultShoot as the stone, told apart by its fireBall flag. It has no mesh: the
// ball is seen only as particles and light.
Template fireBallTemplate() {
    return {"FireBall", [](GameObject& g) {
                // At 60 particles a second living 0.5 s, about 30 are alive at once. Each fades
                // from opaque orange to a fully transparent red, so the flames thin out instead of
                // vanishing abruptly.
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
                shot.fireBall = true;
            }};
}

}  // namespace bk
