#pragma once
#include <gtest/gtest.h>

#include "content/CastleScene.h"
#include "content/FlowScreens.h"
#include "game/audio/MusicPlayer.h"
#include "game/bow/Shoot.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/Upgrades.h"
#include "game/enemies/Health.h"
#include "game/flow/StartCamMovement.h"
#include "game/flow/StartGame.h"
#include "game/rounds/ChestSpawner.h"
#include "game/rounds/RoundOver.h"
#include "game/rounds/SpawnController.h"
#include "game/rounds/Spawn.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "tests/support/FieldOf.h"
#include "tests/support/TestWorld.h"

namespace bk::test {

/// The whole castle scene (header only: the castle tests use it too) before the game starts (round 1 requested), and the parts the round
/// flow is made of.
class RoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        w.buildCastle();
        w.frame();
        startCam = w.scene().findPath("StartCamera");
        flight = startCam->getComponent<StartCamMovement>();
        cam = flight->Cams->find("Main Camera");   // the rig is off while the start screen shows
        spawner = w.scene().findPath("Spawner");
        controller = spawner->getComponent<SpawnController>();
        roundOver = cam->getComponent<RoundOver>();
        upgrades = cam->getComponent<Upgrades>();
        shoot = cam->getComponent<Shoot>();
        tower = w.scene().findWithTag("Tower");
        health = tower->getComponent<CastleHealth>();
        screen = w.scene().findPath("Canvas/EndOfRound");
        music = w.scene().findPath("Music")->getComponent<MusicPlayer>();
        start = w.scene().findPath("StartMenu")->getComponent<StartGame>();
    }
    /// What the start camera does at the end of its flight: the game's rig and bows on, and the
    /// game start (the flight itself is tested with the start screen).
    void startGame() {
        startCam->setActive(false);
        flight->Cams->setActive(true);
        flight->Bows->setActive(true);
        start->GameStart();
    }
    /// On the tower as after the start camera's flight, but no game starts.
    void onTheTower() { handOverToTheTower(w.scene(), false); }
    int action() { return fieldOf<int>(*music, "action"); }
    int& round() { return fieldOf<int>(*controller, "round"); }
    int enemies() { return static_cast<int>(w.scene().findGameObjectsWithTag("Enemy").size()); }
    float budget(const char* spawn) {
        return fieldOf<float>(*w.scene().findPath(spawn)->getComponent<Spawn>(), "difficulty");
    }
    /// Kills every live enemy at once, as arrows would.
    void killAll() {
        for (GameObject* e : w.scene().findGameObjectsWithTag("Enemy"))
            if (auto* h = e->getComponent<Health>(); h && h->health > 0) h->damage(1000);
    }
    /// The texts of the floating texts under the money counter.
    std::vector<std::string> floating() {
        std::vector<std::string> out;
        for (GameObject* c : w.scene().findPath("Canvas/Money")->children())
            if (!c->isDestroyed())
                if (auto* t = c->getComponent<Text>()) out.push_back(t->text);
        return out;
    }

    TestWorld w;
    GameObject *cam = nullptr, *spawner = nullptr, *tower = nullptr, *screen = nullptr, *startCam = nullptr;
    StartCamMovement* flight = nullptr;
    SpawnController* controller = nullptr;
    RoundOver* roundOver = nullptr;
    Upgrades* upgrades = nullptr;
    Shoot* shoot = nullptr;
    CastleHealth* health = nullptr;
    MusicPlayer* music = nullptr;
    StartGame* start = nullptr;
};

}  // namespace bk::test
