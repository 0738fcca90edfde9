/*
 * Runs the wheel as a small state machine driven by `spins`, `extraSpin`, `spin` and `velocity`.
 * Button presses only start a spin or show the advert; `update` then turns the wheel, slows it,
 * clicks at boundaries and pays once it has stopped. `Reset` puts all four back for a new game.
 */
#include "game/flow/spinner.h"

#include "game/audio/SoundPlayer.h"
#include "game/castle/CastleHealth.h"
#include "game/flow/GameOver.h"
#include "game/flow/AdManager.h"
#include "game/flow/WheelRules.h"
#include "game/scenery/UITextEffect.h"
#include "game/settings/StoredKeys.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

float spinner::angle() const { return transform().localEulerAngles().z; }

// `velocity` falls by 200 a second, so a start at 400 lasts 2 s and covers about 400 degrees. The
// button is hidden so that no press can restart a moving wheel.
void spinner::startSpin() {
    velocity = static_cast<float>(random().range(400, 1000));
    spin = true;
    setActive(button, false);
}

void spinner::spinWheel() {
    // Qualified because the member `AdManager` hides the class of the same name.
    bk::AdManager* ad = AdManager ? AdManager->getComponent<bk::AdManager>() : nullptr;
    Text* label = text ? text->getComponent<Text>() : nullptr;
    auto setLabel = [&](const char* s) {
        if (label) label->text = s;
    };
    if (extraSpin) {
        extraSpin = false;
        startSpin();
    }
    if (spins == 0) {
        spins = 1;
        startSpin();
        if (ad && ad->AdReady()) {
            setLabel("Watch Ad To Spin Again");
            if (label) label->fontSize = 59;
        } else {
            setLabel("Internet Required For Aditional Spins");
        }
    } else if (spins == 1) {
        // With no advert ready the press changes nothing: `spins` stays 1 and the button can be
        // tried again.
        if (ad && ad->AdReady()) {
            spins = 2;
            ad->ShowRewardedVideo();
            extraSpin = true;
            setLabel("Spin");
        }
    }
}

void spinner::SkipSpin() {
    setActive(endScreen, true);
    setActive(SpinScreen, false);
}

void spinner::Reset() {
    if (Text* label = text ? text->getComponent<Text>() : nullptr) {
        label->text = "Spin";
        label->fontSize = 59;
    }
    spin = false;
    velocity = 0;
    spins = 0;
    extraSpin = false;
}

void spinner::playSound(const ClipPtr& clip) {
    if (!audioPlayer.valid()) return;
    GameObject* g = scene().instantiate(audioPlayer);
    if (!g) return;
    if (auto* p = g->getComponent<SoundPlayer>()) {
        p->SetFollowee(&gameObject());
        p->SetAudioClip(clip);
    }
}

// Reads the angle at rest, so it must run after the wheel has stopped and before it turns again.
void spinner::payPrize() {
    const int prize = wheelPrize(angle());
    if (prize == 0) {
        if (CastleHealth* ch = Tower ? Tower->getComponent<CastleHealth>() : nullptr) {
            ch->setEnabled(true);
            if (auto* over = Tower->getComponent<GameOver>()) over->Continue();
        }
        return;
    }
    // The saturating sum keeps a huge balance at the limit instead of overflowing.
    settings().setInt(key::kCoins, addSat(settings().getInt(key::kCoins), prize));
    showFloatingText(UITextEffect, coins.get(), "+" + std::to_string(prize), kGainColor);
    playSound(coinsNoise);
}

void spinner::update() {
    const float dt = time().deltaTime();
    // Last frame's slowing may have left `velocity` below zero; clearing it before the turn below
    // keeps the wheel from running backwards.
    if (velocity <= 0) {
        velocity = 0;
        // Clearing `spin` first pays each spin once, though this branch runs in every idle frame.
        if (spin) {
            spin = false;
            payPrize();
        }
        if (spins <= 1) setActive(button, true);
    }
    const CastleHealth* ch = Tower ? Tower->getComponent<CastleHealth>() : nullptr;
    // Comes after `payPrize`, which enables `CastleHealth` on the continue sector and so keeps the
    // end screen away. `extraSpin` holds it back while the bought spin is unused.
    if (spins > 1 && !extraSpin && velocity <= 0 && ch && !ch->enabled()) {
        setActive(endScreen, true);
        setActive(SpinScreen, false);
    }
    StartAngle = angle();
    transform().rotate(0, 0, velocity * dt);
    if (velocity > 0 && crossedBoundary(StartAngle, angle())) playSound(click);
    velocity -= 200 * dt;
}

void spinner::inspect(Inspector& in) {
    in.field("spin", spin);
    in.field("velocity", velocity);
    in.field("spins", spins);
    in.field("extraSpin", extraSpin);
    in.field("StartAngle", StartAngle);
    in.field("button", button);
    in.field("text", text);
    in.field("AdManager", AdManager);
    in.field("Tower", Tower);
    in.field("SpinScreen", SpinScreen);
    in.field("endScreen", endScreen);
    in.field("coins", coins);
    in.field("audioPlayer", audioPlayer);
    in.field("UITextEffect", UITextEffect);
    in.computed("angle", [this] { return angle(); });
    in.op("spinWheel", &spinner::spinWheel, this);
    in.op("SkipSpin", &spinner::SkipSpin, this);
    in.op("Reset", &spinner::Reset, this);
}

}  // namespace bk
