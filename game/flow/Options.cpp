/*
 * Opens and closes the options panel and flips the player's stored choices. The choices live in
 * the settings and not in this component: a toggle reads the value in force, stores its opposite
 * and then has all the labels written again from the settings, so the text follows what was
 * stored.
 */
#include "game/flow/Options.h"

#include "game/settings/PlayerChoices.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {
void setText(const Ref<GameObject>& g, const char* s) {
    // An unset label, or one without a Text, is skipped, so a toggle still stores its choice
    // without it.
    if (!g) return;
    if (auto* t = g->getComponent<Text>()) t->text = s;
}
}  // namespace

void Options::EnterOptions() {
    if (startScreen) startScreen->setActive(false);
    if (optionsObj) optionsObj->setActive(true);
    showChoices();
}

void Options::ExitOptions() {
    if (startScreen) startScreen->setActive(true);
    if (optionsObj) optionsObj->setActive(false);
}

void Options::ToggleAim() {
    // The reading takes the gyro's presence as well as the settings, and showChoices passes the
    // same, so a press inverts the aim that the label names.
    choice::store(settings(), choice::kAimByDrag, !choice::aimByDrag(settings(), input().gyro().present));
    showChoices();
}

void Options::ToggleVibration() {
    choice::store(settings(), choice::kVibration, !choice::vibrationOn(settings(), haptics().handheld));
    showChoices();
}

void Options::ToggleReduceMotion() {
    choice::store(settings(), choice::kReduceMotion, !choice::reduceMotion(settings()));
    showChoices();
}

void Options::showChoices() {
    setText(aimText, choice::aimByDrag(settings(), input().gyro().present) ? "Aim: Drag" : "Aim: Motion");
    setText(vibrationText, choice::vibrationOn(settings(), haptics().handheld) ? "On" : "Off");
    setText(reduceMotionText, choice::reduceMotion(settings()) ? "On" : "Off");
}

void Options::inspect(Inspector& in) {
    in.field("startScreen", startScreen);
    in.field("optionsObj", optionsObj);
    in.field("aimText", aimText);
    in.field("vibrationText", vibrationText);
    in.field("reduceMotionText", reduceMotionText);
    in.op("EnterOptions", &Options::EnterOptions, this);
    in.op("ExitOptions", &Options::ExitOptions, this);
    in.op("ToggleAim", &Options::ToggleAim, this);
    in.op("ToggleVibration", &Options::ToggleVibration, this);
    in.op("ToggleReduceMotion", &Options::ToggleReduceMotion, this);
}

}  // namespace bk
