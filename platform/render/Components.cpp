#include "platform/render/Components.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Services.h"
#include "platform/scene/Scene.h"

namespace bk {

Camera* Camera::main(const Scene& scene) {
    // Many behaviours ask every frame; the answer only changes when the scene's structure does.
    Scene::CachedFind& cache = scene.mainCameraCache();
    if (cache.version == scene.version()) return Ref<Camera>(cache.hit).get();
    Camera* found = nullptr;
    if (scene.building()) {
        // Inside a build scope the live lists wait for its end: the objects are searched.
        for (GameObject* g : scene.findGameObjectsWithTag("MainCamera"))
            if (auto* c = g->getComponent<Camera>(); c && c->enabled()) {
                found = c;
                break;
            }
    } else {
        // The same answer from the few live cameras instead of every object: of the active
        // objects tagged "MainCamera" whose first camera is enabled, the first made.
        for (Camera* c : scene.live<Camera>()) {
            const GameObject& g = c->gameObject();
            if (!g.compareTag("MainCamera") || g.getComponent<Camera>() != c) continue;
            if (!found || Scene::madeBefore(g, found->gameObject())) found = c;
        }
    }
    cache.version = scene.version();
    cache.hit = found;
    return found;
}

void ParticleSystem::spawnOne() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    if (tickIdle()) setTickIdle(false);
    Random& rnd = services().effectsRandom;
    Particle p;
    Vector3 offset = rnd.insideUnitSphere() * shapeRadius;
    Vector3 up = transform().up();
    Vector3 dir = (up + rnd.insideUnitSphere() * (spread * 2)).normalized();
    if (dir.sqrMagnitude() == 0) dir = up;
    p.position = worldSpace ? transform().position() + offset : offset;
    p.velocity = dir * startSpeed;
    p.lifetime = startLifetime * rnd.range(0.7f, 1.0f);
    particles.push_back(p);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawnOne();
}

void ParticleSystem::simulate(float dt) {
    for (auto& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting || !isActiveAndEnabled()) return;
    carry_ += emissionRate * detail * dt;
    int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    emit(n);
}

void ParticleSystem::tick(float dt, float) {
    // Nothing alive and nothing to make: a thousand enemies' dust, sparks and flames mostly are.
    // (Ticks come after the frame's updates, outside any build scope, where being live is being
    // active and enabled.)
    if (particles.empty() && !(emitting && isLive())) {
        // Switched off with nothing left: idle until it goes live or emits (a live one may be
        // told to emit by a field at any time, so it keeps its tick).
        if (!isLive()) setTickIdle(true);
        return;
    }
    // Level 0 makes about a third of the particles of level 5.
    detail = 0.35f + 0.13f * static_cast<float>(quality().level());
    simulate(dt);
}

void TrailRenderer::simulate(float dt) {
    for (auto& p : points) p.age += dt;
    while (!points.empty() && points.front().age > time) points.pop_front();
    if (!isActiveAndEnabled()) return;
    Vector3 pos = transform().position();
    if (points.empty() || Vector3::distance(points.back().position, pos) > 0.05f) points.push_back({pos, 0});
}

}  // namespace bk
