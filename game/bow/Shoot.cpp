/*
 * Each update runs the cooldown, reads touch 0 and the shoot flag, lets Release fire if the bow is
 * ready, and then moves the draw charge in touchTimer. Release has to come before the charge step,
 * since it takes the impulse from the charge as the last update left it. A shot does not zero the
 * charge; it falls back over the following updates, and GetDrawTime reports it on the way.
 * Selection and stock are set from outside and used up in Release.
 */
#include "game/bow/Shoot.h"

#include <string>

#include "game/bow/BowStats.h"
#include "game/bow/DrawRules.h"
#include "game/bow/Stick.h"
#include "game/settings/PlayerChoices.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"

namespace bk {

namespace {
void setVisible(const Ref<GameObject>& g, bool visible) {
    if (!g) return;
    if (auto* r = g->getComponent<MeshRenderer>()) r->visible = visible;
}
}  // namespace

void Shoot::FireArrow() {
    // The first selection wins: neither flag is set here while the other is, and Release clears
    // them, so a second press does not undo a choice.
    if (!OilA) FireA = true;
}
void Shoot::OilArrow() {
    if (!FireA) OilA = true;
}
void Shoot::AddFireArrow() { fireArrow = addSat(fireArrow, 1); }
void Shoot::AddOilArrow() { oilArrow = addSat(oilArrow, 1); }
int Shoot::GetFireArrow() { return fireArrow; }
int Shoot::GetOilArrow() { return oilArrow; }
void Shoot::reset() {
    fireArrow = 0;
    oilArrow = 0;
}
void Shoot::pausePressed() { pauseButtonPressed = true; }

void Shoot::update() {
    const float dt = time().deltaTime();
    fireTimer -= dt;
    // Showing comes before any release in the same update: Release hides the arrow and the drawn
    // string again and sets fireTimer, so they stay hidden until it runs out.
    if (fireTimer <= 0) {
        setVisible(displayArrow, true);
        showString(true);
    }
    if (touchTimer > 1) touchTimer = 1;
    if (fireArrowButton) fireArrowButton->setActive(fireArrow >= 1);
    if (oilArrowButton) oilArrowButton->setActive(oilArrow >= 1);

    const Input& in = input();
    const bool touched = in.touchCount() > 0;
    if (touched || shoot) {
        // Touch 0 is read only when there is a touch; with the shoot flag alone the phase counts
        // as neither begun nor ended, so ending the draw is left to Release.
        const TouchPhase phase = touched ? in.getTouch(0).phase : TouchPhase::Stationary;
        const bool began = touched && phase == TouchPhase::Began;
        const bool ended = touched && phase == TouchPhase::Ended;
        bool release = false;
        if (fireTimer <= 0) {
            // pauseButtonPressed holds back a lifted touch but not the shoot flag. While the bow
            // is not ready a lift fires nothing, whereas shoot stays set and fires once fireTimer
            // has run out.
            release = (ended && !pauseButtonPressed) || shoot;
            if (!release) pauseButtonPressed = false;
        }
        if (release) Release();
        if (began) startDraw();
        else if (ended) endDraw();
    }

    if (!touched) {
        touching = false;
        fallBack();
    } else if (touching && fireTimer <= 0) {
        // Charge grows only with the bow ready: a finger put down during the cooldown sets
        // touching, but gains nothing until fireTimer is used up.
        touchTimer += dt;
    } else {
        fallBack();
    }

    if (touchTimer > 1) touchTimer = 1;
    if (auto* cam = gameObject().getComponent<Camera>()) cam->fieldOfView = fieldOfViewForDraw(touchTimer);
    pauseButtonPressed = false;
}

// Falls twice as fast as it builds, so a full draw of 1 is gone in about half a second; 0.01 with
// a 0.02 s frame ends at −0.03.
void Shoot::fallBack() {
    // May end slightly below 0; the next draw starts from there.
    if (touchTimer > 0) touchTimer -= 2 * time().deltaTime();
}

void Shoot::startDraw() {
    touching = true;
    if (!BowCreak) return;
    // A creak that is still playing keeps its pitch; a new one is drawn only from silence.
    if (!BowCreak->isPlaying()) BowCreak->pitch = random().range(0.8f, 1.1f);
    BowCreak->play();
}

void Shoot::endDraw() {
    touching = false;
    if (BowCreak) BowCreak->stop();
}

void Shoot::Release() {
    // Uses up the request; left set, it would fire again every time the bow became ready.
    shoot = false;
    if (bowString) {
        bowString->pitch = random().range(0.8f, 1.2f);
        bowString->play();
    }
    choice::buzz(haptics(), settings(), choice::kReleaseBuzz);
    // Upgrades sits on the main camera object, beside Shoot, and keeps the bow's levels.
    BowStats* upgrades = gameObject().getComponent<BowStats>();
    fireTimer = upgrades ? upgrades->getFireRate() : 0;

    // A selection whose stock has run out (reset() keeps the selection) fires a plain arrow and
    // drops the selection, so no special arrow is ever fired for free.
    const Template* kind = &arrow;
    if (FireA) {
        FireA = false;
        if (fireArrow >= 1) {
            kind = &FArrow;
            fireArrow -= 1;
        }
    } else if (OilA) {
        OilA = false;
        if (oilArrow >= 1) {
            kind = &OArrow;
            oilArrow -= 1;
        }
    }

    Transform& cam = transform();
    Transform* rig = cam.parent();
    const Quaternion spawnRotation = rig ? rig->localRotation() : cam.rotation();
    const Vector3 forward = cam.forward();
    GameObject* shot = kind->valid() ? scene().instantiate(*kind, cam.position() + forward * 10, spawnRotation) : nullptr;

    setVisible(displayArrow, false);
    showString(false);

    const float strength = upgrades ? upgrades->getStrength() : 0;
    Rigidbody* body = shot ? shot->getComponent<Rigidbody>() : nullptr;
    if (body) body->addForce(forward * impulseForDraw(strength, touchTimer), ForceMode::Impulse);
    if (touchTimer >= kChargedDraw) {
        if (touchTimer > 1) touchTimer = 1;
        if (Stick* stick = shot ? shot->getComponent<Stick>() : nullptr) stick->Charged(touchTimer);
    }
    // Ends the draw even if the finger is still down, as it can be with a shoot request, so
    // charging again takes a new touch.
    touching = false;
    if (body) shot->transform().setRotation(Quaternion::lookRotation(body->velocity()));
}

void Shoot::showString(bool drawn) {
    struct Pair {
        const char* key;
        const Ref<GameObject>* draw;
        const Ref<GameObject>* loose;
    };
    const Pair pairs[] = {{key::kBowDefault, &DrawStringDefault, &LooseStringDefault},
                          {key::kBow1, &DrawString, &LooseString},
                          {key::kBow2, &DrawStringCrossBow, &LooseStringCrossBow},
                          {key::kBow3, &DrawString3, &LooseString3},
                          {key::kBowBranch, &DrawStringBranch, &LooseStringBranch}};
    for (const Pair& p : pairs) {
        // The first key stored as 2 picks the pair and ends the search; the other bows' strings
        // are left as they are, and with no such key nothing changes.
        if (settings().getInt(p.key) != 2) continue;
        setVisible(*p.draw, drawn);
        setVisible(*p.loose, !drawn);
        return;
    }
}

void Shoot::inspect(Inspector& in) {
    in.field("arrow", arrow);
    in.field("FArrow", FArrow);
    in.field("OArrow", OArrow);
    in.field("fireArrowButton", fireArrowButton);
    in.field("oilArrowButton", oilArrowButton);
    in.field("displayArrow", displayArrow);
    in.field("shoot", shoot);
    in.field("fireTimer", fireTimer);
    in.field("touchTimer", touchTimer);
    in.field("touching", touching);
    in.field("fireArrow", fireArrow);
    in.field("oilArrow", oilArrow);
    in.field("FireA", FireA);
    in.field("OilA", OilA);
    in.field("pauseButtonPressed", pauseButtonPressed);
    in.op("FireArrow", &Shoot::FireArrow, this);
    in.op("OilArrow", &Shoot::OilArrow, this);
    in.op("AddFireArrow", &Shoot::AddFireArrow, this);
    in.op("AddOilArrow", &Shoot::AddOilArrow, this);
    in.op("GetFireArrow", &Shoot::GetFireArrow, this);
    in.op("GetOilArrow", &Shoot::GetOilArrow, this);
    in.op("reset", &Shoot::reset, this);
    in.op("pausePressed", &Shoot::pausePressed, this);
    in.op("GetDrawTime", &Shoot::GetDrawTime, this);
}

}  // namespace bk
