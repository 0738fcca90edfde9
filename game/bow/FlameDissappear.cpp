#include "game/bow/FlameDissappear.h"

#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void FlameDissappear::update() {
    const float dt = time().deltaTime();
    GameObject* parent = gameObject().parent();
    const std::string& name = gameObject().name();
    CapsuleCollider* capsule = parent ? parent->getComponent<CapsuleCollider>() : nullptr;

    // The game tells the mesh-collider kinds by this object's own name, so on the flames of a
    // catapult or a dragon (named "Point light" and "Particle System") the capsule is watched.
    if (name == "Catapult(Clone)" || name == "Dragon(Clone)") {
        MeshCollider* mesh = parent ? parent->getComponent<MeshCollider>() : nullptr;
        if (mesh && !mesh->enabled()) timer += dt;
    } else if (!capsule || !capsule->enabled()) {
        timer += dt;
    }

    if (name == "Point light" && (!capsule || !capsule->enabled())) {
        Light* light = gameObject().getComponent<Light>();
        if (light && light->intensity > 1) light->intensity -= 3 * dt;
        else {
            scene().destroy(&gameObject());
            return;
        }
    }
    if (name == "Particle System" && timer >= 2) {
        Transform& t = transform();
        if (t.localScale().y < 0.2f) scene().destroy(&gameObject());
        else t.setLocalScale(t.localScale() - Vector3{1, 1, 1} * (0.5f * dt));
    }
}

void FlameDissappear::inspect(Inspector& in) { in.field("timer", timer); }

}  // namespace bk
