/*
 * Turns one arming call into at most one chest. The call sets a flag and a random delay; the
 * update counts the delay down, waits for the field to thin out, then creates the chest at a
 * random place and hands it its dirt effect and starting position.
 */
#include "game/rounds/ChestSpawner.h"

#include "game/rounds/Chest.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void ChestSpawner::SpawnChest() {
    spawn = true;
    timer = random().range(4.0f, 8.0f);
}

void ChestSpawner::update() {
    if (!spawn) return;
    timer -= time().deltaTime();
    // The enemy search runs only once the delay is over. With 7 enemies the chest stays pending
    // and is tried again next frame; with 6 it comes up.
    if (timer > 0 || scene().findGameObjectsWithTag("Enemy").size() > 6) return;
    if (SpawnPos.empty() || !Chest.valid()) {
        spawn = false;
        log().warning("ChestSpawner on " + gameObject().name() + " has no chest template or no places; no chest comes up");
        return;
    }
    const Ref<GameObject>& place = SpawnPos[static_cast<size_t>(random().range(0, static_cast<int>(SpawnPos.size())))];
    // Disarmed before the place is checked, so an empty place or a failed creation uses up this
    // arming.
    spawn = false;
    if (!place) return;
    GameObject* chest = scene().instantiate(Chest, place.get());
    if (!chest) return;
    Transform& ct = chest->transform();
    GameObject* dirt = nullptr;
    if (ChestDirtParticles.valid()) {
        dirt = scene().instantiate(ChestDirtParticles, ct.position() + Vector3{0, 15, 0}, ct.rotation());
        if (dirt) dirt->transform().setEulerAngles({-90, 0, 0});
    }
    // The bk:: is needed because the member Chest hides the class of the same name.
    if (auto* c = chest->getComponent<bk::Chest>()) {
        c->getDirtParticles(dirt);
        c->setPosition(ct.position());
    }
}

void ChestSpawner::inspect(Inspector& in) {
    in.field("Chest", Chest);
    in.field("ChestDirtParticles", ChestDirtParticles);
    in.field("spawn", spawn);
    in.field("timer", timer);
    in.computed("SpawnPos", [this] { return static_cast<int>(SpawnPos.size()); });
    in.op("SpawnChest", &ChestSpawner::SpawnChest, this);
}

}  // namespace bk
