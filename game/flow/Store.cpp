/*
 * Swaps the start screen for the store with its music, and buys or equips bows. BuyBow changes the
 * stored states and the display models together: the chosen bow goes to 2 and its model is shown,
 * then the other bows that are owned drop to 1 and their models are hidden, so that one bow at a
 * time is in use.
 */
#include "game/flow/Store.h"

#include "game/audio/MusicPlayer.h"
#include "game/flow/StoreRules.h"
#include "game/scenery/UITextEffect.h"
#include "game/settings/StoredKeys.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

void Store::EnterStore() {
    setActive(bowDisplay, true);
    setActive(StartScreen, false);
    setActive(StoreObj, true);
    if (Music)
        if (auto* m = Music->getComponent<MusicPlayer>()) m->Store();
}

void Store::ExitStore() {
    setActive(bowDisplay, false);
    setActive(StartScreen, true);
    setActive(StoreObj, false);
    if (Music)
        if (auto* m = Music->getComponent<MusicPlayer>()) m->Menu();
}

void Store::BuyBow(int choice) {
    const BowEntry* bow = bowEntry(choice);
    if (!bow) return;
    Settings& s = settings();
    // The others of the four bought bows, in this order, step back to owned.
    const std::pair<int, Ref<GameObject>*> others[] = {{1, &bow1}, {2, &bow2}, {3, &bow3}, {4, &bowBranch}};
    if (choice == 0) {
        s.setInt(bow->key, 2);
        setActive(bowDefault, true);
    } else {
        const int state = s.getInt(bow->key);
        // A purchase falls through to the equipping below, so a bought bow is in use at once. With
        // 60 coins, choice 2 costs 50, leaves 10 and stores 2 for Crossbow; coins equal to the
        // price are enough.
        if (state == 0 && s.getInt(key::kCoins) >= bow->price) {
            s.setInt(key::kCoins, s.getInt(key::kCoins) - bow->price);
            showFloatingText(UITextEffect, coins.get(), purchaseText(*bow), kCostColor);
            if (soundPlayer.valid())
                if (GameObject* p = scene().instantiate(soundPlayer, &gameObject()))
                    if (auto* src = p->getComponent<AudioSource>()) src->playOneShot(purchase);
        } else if (state != 1) {
            return;   // not owned and too dear, or already equipped
        }
        s.setInt(bow->key, 2);
        // The list leaves out the default bow, so choice 1 sits at index 0; its order must stay
        // that of the choices.
        setActive(*others[choice - 1].second, true);
        setActive(bowDefault, false);
        s.setInt(key::kBowDefault, 1);
    }
    for (const auto& [other, model] : others) {
        if (other == choice) continue;
        setActive(*model, false);
        const char* key = bowEntry(other)->key;
        // A 0 must stay 0, or equipping one bow would give the player the rest for free.
        if (s.getInt(key) != 0) s.setInt(key, 1);
    }
}

void Store::inspect(Inspector& in) {
    in.field("StartScreen", StartScreen);
    in.field("StoreObj", StoreObj);
    in.field("bowDefault", bowDefault);
    in.field("bowBranch", bowBranch);
    in.field("bow1", bow1);
    in.field("bow2", bow2);
    in.field("bow3", bow3);
    in.field("bowDisplay", bowDisplay);
    in.field("Music", Music);
    in.field("UITextEffect", UITextEffect);
    in.field("coins", coins);
    in.field("soundPlayer", soundPlayer);
    in.op("EnterStore", &Store::EnterStore, this);
    in.op("ExitStore", &Store::ExitStore, this);
    in.op("BuyBow", &Store::BuyBow, this);
}

}  // namespace bk
