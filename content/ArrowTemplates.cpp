#include "content/ArrowTemplates.h"

#include "content/BowModels.h"
#include "content/MeshBuilder.h"
#include "content/OilTemplates.h"
#include "game/bow/RotateOilArrow.h"
#include "game/bow/Stick.h"
#include "game/bow/oilSplat.h"
#include "game/scenery/Destroy.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"

namespace bk {

// Masses and gravity. The world keeps its gravity of 9.81 units/s² (one unit a metre) and the
// arrows weigh 1.7, so the level-1 tap impulse of 68 gives 40 units/s.
// From the camera at height 44, the arrow starting 10 units along the view:
//   level:     falls 44 units in sqrt(2 × 44 / 9.81) = 3.0 s, lands about 10 + 40 × 3.0 = 130 out;
//   30° down:  starts at height 39, vx 34.6, vy −20, lands after 1.44 s, about 60 out;
//   8° up:     vx 39.6, vy 5.6, lands after 3.7 s, about 155 out;
// so a tap covers the 60 to 150 of the field by aiming, and its fall of 44 units over the
// flight is a plainly visible arc. A full draw doubles the impulse (80 units/s): 250 out level.
// No drag: the arc stays a parabola the player can learn.
namespace {

void arrowBody(GameObject& g, bool withStick) {
    auto& body = g.addComponent<Rigidbody>();
    body.mass = kArrowMass;
    body.continuous = true;   // thin and fast: swept so it never passes through a shield or a wall
    g.addComponent<Destroy>();   // one shot past the edge of the land falls away and goes
    if (!withStick) return;
    auto& capsule = g.addComponent<CapsuleCollider>();
    capsule.radius = 0.04f;
    capsule.height = 1.3f;
    capsule.direction = 2;
    auto& trail = g.addComponent<TrailRenderer>();
    // From the tower a flying arrow is seen almost end-on, a few pixels under the crosshair: the
    // trail draws the last 1.2 s of its arc, warm against the grass and the sky and never thinner
    // than five pixels, so the shot can be followed as it drops away and its arc learnt; from the
    // side it stays a thin streak.
    trail.time = 1.2f;
    trail.startWidth = 0.25f;
    trail.endWidth = 0.05f;
    trail.minPixelWidth = 5;
    trail.startColor = Color{1, 0.9f, 0.5f, 1};
    trail.endColor = Color{1, 0.6f, 0.2f, 0};
    g.addComponent<Stick>();
}

/// The loosed arrow's model: the nocked one drawn thicker and a little longer, so that it still
/// reads at 60 to 150 units (the collider keeps the real, thin size).
MeshPtr flyingArrowMesh() {
    MeshBuilder b(0);
    b.push({}, {}, {2.6f, 2.6f, 1.6f}).append(*arrowMesh(false)).pop();
    return b.build();
}

}  // namespace

Template arrowTemplate() {
    MeshPtr mesh = flyingArrowMesh();
    return {"Arrow", [mesh](GameObject& g) {
                g.setTag("Arrow");
                arrowBody(g, true);
                g.addComponent<MeshRenderer>().mesh = mesh;
            }};
}

Template flameArrowTemplate() {
    MeshPtr mesh = flyingArrowMesh();
    return {"FlameArrow", [mesh](GameObject& g) {
                g.setTag("Arrow");
                arrowBody(g, true);
                g.addComponent<MeshRenderer>().mesh = mesh;
                GameObject& flame = g.scene().createObject("Flame", &g);
                flame.transform().setLocalPosition({0, 0, 0.45f});
                auto& fire = flame.addComponent<ParticleSystem>();
                fire.texture = "fire";
                fire.additive = true;
                fire.emissionRate = 40;
                fire.startLifetime = 0.35f;
                fire.startSize = 0.35f;
                fire.endSize = 0.05f;
                fire.startSpeed = 0.4f;
                fire.shapeRadius = 0.06f;
                fire.startColor = Color{1, 0.75f, 0.3f, 1};
                fire.endColor = Color{1, 0.2f, 0.05f, 0};
                auto& light = flame.addComponent<Light>();
                light.color = Color{1, 0.6f, 0.25f};
                light.intensity = 2;
                light.range = 6;
            }};
}

Template oilArrowTemplate() {
    MeshPtr mesh = arrowMesh(true);
    Template spill = oilSpillTemplate(), splash = oilSplashTemplate();
    return {"OilArrow", [mesh, spill, splash](GameObject& g) {
                arrowBody(g, false);
                g.addComponent<MeshRenderer>().mesh = mesh;
                g.addComponent<RotateOilArrow>();
                auto& s = g.addComponent<oilSplat>();
                s.oil = spill;
                s.splatEffect = splash;
            }};
}

}  // namespace bk
