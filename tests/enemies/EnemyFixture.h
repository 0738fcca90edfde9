#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/enemies/Health.h"
#include "game/enemies/Navigate.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk::test {

/// An enemy body as the templates make it, without a model: tag, renderer with outline
/// properties, rigid body without gravity, capsule (or mesh) collider, Navigate, Health, animator.
inline Template bareEnemy(std::string name, bool withAnimator = true) {
    return {name, [withAnimator, name](GameObject& g) {
                g.setTag("Enemy");
                auto& r = g.addComponent<MeshRenderer>();
                r.materials.resize(2);
                for (auto& m : r.materials) {
                    m.setFloat("_Outline", 0.006f);
                    m.setColor("_OutlineColor", Color{0, 0, 0, 1});
                }
                auto& rb = g.addComponent<Rigidbody>();
                rb.useGravity = false;
                rb.isKinematic = true;
                if (name == "Catapult" || name == "Dragon") g.addComponent<MeshCollider>();
                else g.addComponent<CapsuleCollider>();
                g.addComponent<AudioSource>();
                g.addComponent<Navigate>();
                g.addComponent<Health>();
                if (withAnimator) g.addComponent<Animator>();
            }};
}

/// The castle as the enemies see it: a tower at the origin and wall sections with health.
class EnemyWorld : public ::testing::Test {
protected:
    TestWorld w;
    GameObject* tower = nullptr;

    void SetUp() override {
        tower = &w.create("Tower");
        tower->setTag("Tower");
        tower->addComponent<CastleHealth>();
    }
    GameObject& wallAt(Vector3 p, std::string name = "WallU") {
        GameObject& g = w.create(std::move(name));
        g.transform().setPosition(p);
        g.addComponent<WallHealth>();
        return g;
    }
    GameObject& spawnPoint(std::string name, Vector3 p) {
        GameObject& g = w.create(std::move(name));
        g.transform().setPosition(p);
        return g;
    }
    /// An enemy spawned like a spawn point does: instantiated under it, handed its wall.
    GameObject* spawn(const Template& t, GameObject* parent, Vector3 p, GameObject* wall) {
        GameObject* e = w.scene().instantiate(t, p, Quaternion::identity(), parent);
        if (wall) e->getComponent<Navigate>()->GetWall(wall);
        return e;
    }
};

}  // namespace bk::test
