/*
 * Runs a treasure chest through rising, resting and sinking in update(), steered by one timer and
 * the chest's height. Each frame starts by putting the chest back at originalPos, so the spawner
 * has to set that position before the first update. An arrow hit only raises a flag; a following
 * update pays the reward and swings the lid, whatever stage the movement has reached.
 */
#include "game/rounds/Chest.h"

#include "game/castle/Upgrades.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void Chest::setPosition(Vector3 p) { originalPos = p; }
void Chest::getDirtParticles(Ref<GameObject> p) { dirtParticles = p; }

void Chest::start() {
    // A chest whose template lacks a part still rises, sinks and pays; it only says so once.
    if (!ChestLid || !CoinParticles || !tressureSource || !sinkSource)
        log().warning("chest " + gameObject().name() + " lacks its lid, coin burst or sound sources; it opens without them");
}

void Chest::onCollisionEnter(const Collision& c) {
    if (c.gameObject && c.gameObject->compareTag("Arrow")) open = true;
}

void Chest::setDirt(bool emitting) {
    if (!dirtParticles) return;
    if (auto* ps = dirtParticles->getComponent<ParticleSystem>()) ps->emitting = emitting;
}

void Chest::update() {
    const float dt = time().deltaTime();
    Transform& t = transform();
    if (open) {
        if (!opened) {
            if (tressureSource && tressure) tressureSource->playOneShot(tressure);
            // Latches the reward, so further arrows and later frames neither pay nor play the
            // sound again.
            opened = true;
            if (Camera* cam = Camera::main(scene()))
                if (auto* u = cam->gameObject().getComponent<Upgrades>()) u->increaseMoney(5);
            if (CoinParticles) CoinParticles->setActive(true);
        }
        if (ChestLid) {
            Transform& lid = ChestLid->transform();
            Vector3 e = lid.localEulerAngles();
            if (e.z > 220) lid.setLocalEulerAngles({e.x, e.y, e.z - 250 * dt});
            if (lid.localEulerAngles().z < 220) lid.setLocalEulerAngles({0, -90, 220});
            const Vector3 w = lid.eulerAngles();
            lid.setLocalEulerAngles({w.x, -90, w.z});
        }
    }
    t.setPosition(originalPos);   // takes off the previous frame's shake
    timer -= dt;
    if (up) {
        if (t.position().y < 5) t.translate({0, 5 * dt, 0});
        // A frame can overshoot: 4.95 plus 0.08 gives 5.03, which is set back to 5 before the
        // chest rests.
        if (t.position().y >= 5) {
            moving = false;
            const Vector3 p = t.position();
            t.setPosition({p.x, 5, p.z});
            setDirt(false);
        }
    }
    if (timer <= 0) {
        // Stops the rising block above from working against the descent. From height 5 the 22
        // units down to −17 take about 1.4 seconds.
        up = false;
        moving = true;
        setDirt(t.position().y > -5);
        if (t.position().y > -17) {
            t.translate({0, -16 * dt, 0});
        } else {
            if (dirtParticles) scene().destroy(dirtParticles.get());
            scene().destroy(&gameObject());
            return;
        }
    }
    // Saved before the shake is added, so the random offsets never build up or disturb the height
    // tests.
    originalPos = t.position();
    if (!moving) {
        if (sinkSource) sinkSource->volume = 0;
        return;
    }
    // Fades the rumble over the last 9 units, which take about 0.56 seconds and lower the volume
    // by about 0.96.
    if (sinkSource) sinkSource->volume = (!up && t.position().y <= -8) ? sinkSource->volume - 1.7f * dt : 1;
    t.translate(random().insideUnitSphere() * 0.5f);
}

void Chest::inspect(Inspector& in) {
    in.field("timer", timer);
    in.field("up", up);
    in.field("moving", moving);
    in.field("originalPos", originalPos);
    in.field("dirtParticles", dirtParticles);
    in.field("open", open);
    in.field("opened", opened);
    in.field("ChestLid", ChestLid);
    in.field("CoinParticles", CoinParticles);
}

}  // namespace bk
