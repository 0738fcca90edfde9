#pragma once
#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;

/// The bow store: opens and closes its screen from the start screen and buys or equips bows.
/// Ownership lives in the stored settings only: 0 not owned, 1 owned, 2 owned and equipped.
class Store final : public Behaviour {
    BK_COMPONENT(Store)
public:
    Ref<GameObject> StartScreen;   ///< the start screen (scene)
    Ref<GameObject> StoreObj;      ///< the store screen (scene)
    Ref<GameObject> bowDefault, bowBranch, bow1, bow2, bow3;  ///< display models; the equipped one is active (scene)
    Ref<GameObject> bowDisplay;    ///< the bow display shown while the store is open (scene)
    Ref<GameObject> Music;         ///< carries MusicPlayer (scene)
    Template UITextEffect;         ///< the floating text shown beside `coins` on a purchase
    Ref<GameObject> coins;         ///< the coin counter; floating texts are made under it (scene)
    Template soundPlayer;          ///< one-shot sound object with an audio source
    ClipPtr purchase;              ///< played on every purchase

    /// Shows the store and its bow display instead of the start screen; the store music fades in.
    void EnterStore();
    /// Back to the start screen; the menu music fades in.
    void ExitStore();
    /// 0 equips the default bow; 1 to 4 buy DarkWood, Crossbow, Banana or Branch when not owned
    /// and the coins cover the price, or equip it when owned. Any other value does nothing.
    void BuyBow(int choice);

    void inspect(Inspector& in) override;
};

}  // namespace bk
