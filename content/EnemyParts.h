#pragma once
// The parts every enemy template is built from: colours, the outlined renderer, effects, the
// foot soldier's body and animator, and the physical body shared by all kinds.
#include "platform/anim/Animator.h"
#include "platform/core/Color.h"
#include "platform/render/Components.h"
#include "platform/scene/Template.h"

namespace bk {

class Collider;
class EnemySounds;
class GameObject;
class Health;

namespace enemyparts {

inline constexpr Color kSkin{0.93f, 0.74f, 0.58f}, kStraw{0.93f, 0.8f, 0.35f}, kLinen{0.7f, 0.55f, 0.38f};
inline constexpr Color kSteel{0.72f, 0.75f, 0.8f}, kDarkSteel{0.42f, 0.45f, 0.5f}, kRed{0.72f, 0.12f, 0.1f};
inline constexpr Color kBlue{0.15f, 0.3f, 0.7f}, kWood{0.55f, 0.36f, 0.18f}, kDarkWood{0.36f, 0.22f, 0.1f};
inline constexpr Color kBrown{0.45f, 0.28f, 0.15f}, kGreen{0.2f, 0.5f, 0.22f}, kBelly{0.8f, 0.7f, 0.35f};

/// The enemies' material: a thin black outline around the model.
Material outlined();
/// An outlined renderer for the mesh on g.
MeshRenderer& addRenderer(GameObject& g, MeshPtr mesh);
/// A child object at a local position, drawn with the mesh when there is one.
GameObject& part(GameObject& parent, const char* name, Vector3 local, MeshPtr mesh);
/// A particle system with the look the enemies' effects share (fire and sparks glow).
ParticleSystem& particles(GameObject& g, const char* texture, float rate, float life, float size, Color c);
/// Sets a dust effect's particle size and the radius it starts them in.
void sizeDust(ParticleSystem& ps, float size);
/// Dust at the feet while walking (Navigate sets its rate to 8 or 0).
GameObject& dust(GameObject& root, Vector3 local, float size);
/// A burst of smoke and sparks, inactive until the death.
GameObject& deathEffect(GameObject& root, float size);
/// The dust thrown up while a dead body sinks.
Template sinkDust(float size);

/// The look of a foot soldier.
struct Soldier {
    Color cloth, legs;
    bool helmet = false;
};
/// A soldier's arm hanging from the shoulder; weapon 0 is empty-handed, 1 a pitchfork, 2 a sword.
MeshPtr armMesh(Color c, int weapon);
/// Walk: legs and arms swing, a footstep on each foot. Attack: the weapon arm strikes.
/// The soldier's walk and attack, shared by every soldier.
AnimClips soldierClips();
/// Clip events: a footstep and the weapon's sound from the object's EnemySounds.
void footstep(GameObject& g);
void strikeSound(GameObject& g);
/// A foot soldier on g, feet `feet` below its origin; weapon 1 is a pitchfork, 2 a sword.
void buildSoldier(GameObject& g, const Soldier& look, int weapon, bool strawHat, float feet, const char* death,
                  const char* attackSound);

/// The common parts of an enemy body: tag, body, collider, sound source, Health, dust, death.
struct BodySetup {
    float radius, height, centerY;
    bool meshCollider = false;
    MeshPtr collisionMesh;
    const char* deathSound;
    float effectSize;
};
Collider& enemyBody(GameObject& g, const BodySetup& s, Health& h);
/// A box for a moving mesh collider: its hull is eight corners, cheap for the physics to test.
MeshPtr hullBox(Vector3 centre, Vector3 size);
/// The mesh moved up by dy.
MeshPtr shifted(MeshPtr m, float dy);

/// Burning flames with their light, for shields and catapults.
Template flameTemplate(float size);
/// A short flash of sparks at an arrow's hit on an enemy; removes itself.
Template hitSparkTemplate();
/// A one-off burst of particles where a shot lands.
Template impact(const char* name, const char* texture, Color c, float size);

}  // namespace enemyparts
}  // namespace bk
