// A battlefield-like physics load: N enemy capsules placed by script every frame with their
// velocity zeroed, 50 arrows in flight (fired again as they land), and a mesh ground. Reports the
// cost of one 60 Hz frame of the physics phase and everything it drives. The enemies are either
// dynamic bodies pressed into the ground by their script (the load a general-purpose engine is
// measured with) or kinematic, as the game's enemies are while alive.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace bk;

/// Walks its enemy on a circle towards the centre, as an enemy's behaviour places it every frame.
class Walker final : public Behaviour {
    BK_COMPONENT(Walker)
public:
    float angle = 0, radius = 40, speed = 3;

private:
    void update() override {
        radius = radius > 5 ? radius - speed * time().deltaTime() : 40;
        transform().setPosition({radius * std::cos(angle), 1, radius * std::sin(angle)});
        auto* rb = gameObject().getComponent<Rigidbody>();
        rb->setVelocity({});
        rb->setAngularVelocity({});
    }
};

/// Fires its arrow again from the tower once it has fallen or stuck.
class Quiver final : public Behaviour {
    BK_COMPONENT(Quiver)
public:
    float heading = 0;

private:
    void update() override {
        auto* rb = gameObject().getComponent<Rigidbody>();
        if (transform().position().y > 0.3f && rb->velocity().sqrMagnitude() > 1) return;
        heading += 0.7f;
        Vector3 dir = Vector3{std::cos(heading), -0.15f, std::sin(heading)}.normalized();
        transform().setPosition({0, 12, 0});
        transform().setRotation(Quaternion::lookRotation(dir));
        rb->setVelocity(dir * (70 + 80 * (0.5f + 0.5f * std::sin(heading * 3))));
    }
};

MeshPtr ground() {
    // A 40 × 40 grid of quads over 200 × 200 units, gently rolling.
    auto m = std::make_shared<Mesh>();
    const int n = 40;
    const float size = 200;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            float px = -size / 2 + size * static_cast<float>(x) / n, pz = -size / 2 + size * static_cast<float>(z) / n;
            m->positions.push_back({px, 0.3f * std::sin(px * 0.1f) * std::cos(pz * 0.1f), pz});
        }
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            uint32_t i = static_cast<uint32_t>(z * (n + 1) + x);
            m->indices.insert(m->indices.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
        }
    m->computeBounds();
    return m;
}

void BM_PhysicsBattlefield(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool kinematic = state.range(1) != 0;
    test::TestWorld w(1, 1.0f / 60.0f);
    GameObject& g = w.create("Ground");
    g.addComponent<MeshCollider>().mesh = ground();
    for (int i = 0; i < n; ++i) {
        GameObject& e = w.create("Enemy");
        auto& rb = e.addComponent<Rigidbody>();
        rb.useGravity = false;
        rb.isKinematic = kinematic;
        rb.mass = 80;
        auto& cap = e.addComponent<CapsuleCollider>();
        cap.radius = 0.5f;
        cap.height = 2;
        auto& walk = e.addComponent<Walker>();
        walk.angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        walk.radius = 5 + 35 * static_cast<float>(i % 20) / 20;
    }
    for (int i = 0; i < 50; ++i) {
        GameObject& a = w.create("Arrow");
        a.transform().setPosition({0, -1, 0});   // below ground: fired on its first update
        auto& rb = a.addComponent<Rigidbody>();
        rb.mass = 0.1f;
        rb.continuous = true;
        auto& cap = a.addComponent<CapsuleCollider>();
        cap.radius = 0.03f;
        cap.height = 0.8f;
        cap.direction = 2;
        a.addComponent<Quiver>().heading = static_cast<float>(i);
    }
    w.frames(60);   // warm up: everything mirrored, arrows in flight
    for (auto _ : state) w.frame();
    state.SetLabel(std::to_string(n) + (kinematic ? " kinematic" : " dynamic") +
                   " enemies, 50 arrows, mesh ground; time per 60 Hz frame");
}
BENCHMARK(BM_PhysicsBattlefield)
    ->ArgNames({"enemies", "kinematic"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
