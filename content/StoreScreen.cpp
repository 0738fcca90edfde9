/*
 * Builds the bow store: a full-screen panel with a title, a coin line and five bow cards, and a
 * separate display stage holding a model of each bow under a marker. The Store component on the
 * panel is the hub: the cards and the back button call into it, and it is handed the coin line,
 * the stage and the start screen's bow models. Panel and stage both start inactive, and the start
 * screen's button leads to Store::EnterStore. The start screen and its bows must already be in the
 * FlowRefs, because they are read once while building.
 */
#include "content/BowIcons.h"
#include "content/BowModels.h"
#include "content/CastleScene.h"
#include "content/FlowScreens.h"
#include "content/MenuParts.h"
#include "content/MeshBuilder.h"
#include "content/SoundTemplates.h"
#include "content/Sounds.h"
#include "game/flow/BowSelectDisplay.h"
#include "game/flow/OwnCheck.h"
#include "game/flow/SellectionMovement.h"
#include "game/flow/Store.h"
#include "platform/audio/Audio.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"

namespace bk {

GameObject& displayBow(Scene& scene, GameObject& parent, const char* name, BowKind kind);

namespace {
// The index into this array is the bow's number throughout: kEntries, the Store and display model
// fields, flow.startBows and the argument of BuyBow follow the same order, so reordering one means
// reordering all.
constexpr BowKind kKinds[5] = {BowKind::Default, BowKind::DarkWood, BowKind::Crossbow, BowKind::Banana, BowKind::Branch};
constexpr const char* kEntries[5] = {"bowDefault", "Bow1", "Bow2", "Bow3", "BowBranch"};

/// A gold diamond that points down at the bow on display.
MeshPtr markerMesh() {
    MeshBuilder b(0.02f);
    const Color gold{1.0f, 0.8f, 0.25f};
    // Two four-sided cones meet base to base at the origin, so their caps would lie hidden inside.
    // The second is turned upside down and is 0.16 long against 0.07, which makes the lower point
    // the longer one.
    b.cone({0, 0, 0}, 0.07f, 0.07f, 4, gold, MeshBuilder::kNoCaps);
    b.push({0, 0, 0}, Quaternion::euler(180, 0, 0)).cone({0, 0, 0}, 0.07f, 0.16f, 4, gold, MeshBuilder::kNoCaps).pop();
    return b.build();
}
}  // namespace

void buildStoreScreen(Engine& engine, CastleRefs& refs, FlowRefs& flow) {
    Scene& scene = engine.scene();
    Log& log = engine.log();
    // The canvas is shared between the flow screens: whichever builder runs first creates it and
    // the others reuse it.
    if (!flow.screens) flow.screens = &menu::canvas(scene, "Screens", 2);

    GameObject& storeObj = scene.createObject("Store", flow.screens.get());
    storeObj.addComponent<RectTransform>().stretch().fullBleed = true;
    menu::backdrop(storeObj, {0.10f, 0.08f, 0.06f, 0.55f}, 0);
    auto& store = storeObj.addComponent<Store>();
    store.StartScreen = flow.startScreen;
    store.StoreObj = &storeObj;
    store.Music = refs.music;
    store.soundPlayer = soundPlayerTemplate();
    store.purchase = soundClip("coins", log);
    // Purchases equip the start screen's models, so the start screen shows the new bow.
    Ref<GameObject>* models[5] = {&store.bowDefault, &store.bow1, &store.bow2, &store.bow3, &store.bowBranch};
    for (int i = 0; i < 5; ++i) *models[i] = flow.startBows[i];

    Text& title = menu::text(scene, "Title", storeObj, "Bow Store", 130, {0.5f, 1}, {900, 160}, {0, -40}, FontFace::Title);
    title.color = menu::kGold;
    GameObject& coins = scene.createObject("Coins", &storeObj);
    coins.addComponent<RectTransform>().place({0.5f, 1}, {480, 80}, {0, -215});
    auto& ct = coins.addComponent<Text>();
    ct.text = "Coins: 0";
    ct.fontSize = 60;
    ct.color = menu::kGold;
    store.coins = &coins;

    // The five bows on cards below the bow on show, tapping one buys or equips it: in one row on
    // its side, upright in a row of three over a row of two.
    for (int i = 0; i < 5; ++i) {
        // On its side the card centres run -600, -300, 0, 300, 600, which leaves gaps of 40
        // between cards 260 wide.
        GameObject& card = menu::element(scene, kEntries[i], storeObj, {0.5f, 0.5f}, {260, 280},
                                         {-600.0f + 300.0f * static_cast<float>(i), -230});
        // Upright, cards 0 to 2 stand at x -320, 0 and 320, and cards 3 and 4 at -160 and 160,
        // centred under the gaps. The second row is 320 lower, 30 more than a card's height.
        card.getComponent<RectTransform>()->inPortrait(
            {0.5f, 0.5f}, {280, 290}, i < 3 ? Vector2{-320.0f + 320.0f * static_cast<float>(i), -170} : Vector2{i == 3 ? -160.0f : 160.0f, -490});
        auto& img = card.addComponent<Image>();
        img.cornerRadius = 22;
        card.addComponent<Button>().addListener(menu::call(store, &Store::BuyBow, i));
        GameObject& icon = menu::element(scene, "Icon", card, {0.5f, 1}, {130, 130}, {0, -24});
        auto& ii = icon.addComponent<Image>();
        ii.sprite = bowIcon(kKinds[i]);
        ii.color = {0.25f, 0.15f, 0.08f, 1};
        // The icon takes no pointer hits, so a tap on it reaches the card's button.
        ii.raycastTarget = false;
        Text& label = menu::text(scene, "Label", card, i == 0 ? "Default" : "", 40, {0.5f, 0}, {240, 100}, {0, 12});
        auto& own = card.addComponent<OwnCheck>();
        own.childText = &label.gameObject();
    }
    // On its side the cards take the bottom edge: the way back goes to the top left corner.
    menu::button(scene, "BackButton", storeObj, "Back", {0, 1}, {300, 130}, {40, -40}, menu::call(store, &Store::ExitStore), 70)
        .getComponent<RectTransform>()
        ->inPortrait({0.5f, 0}, {360, 140}, {0, 40});

    // The equipped bow on show above the cards, with a marker bobbing over it.
    GameObject& stage = displayStage(scene, "StoreBowDisplay", *flow.screens, {0, -1000, 0}, kDisplayLayer, 30);
    auto& select = stage.addComponent<BowSelectDisplay>();
    GameObject& stand = scene.createObject("Stand", &stage);
    stand.transform().setLocalPosition({0, 0.3f, 6});
    stand.transform().setLocalRotation(Quaternion::euler(0, 90, -25));
    // These point at the component's own model fields, so the loop below fills BowSelectDisplay by
    // writing through them.
    const auto fields = select.models();
    const char* names[5] = {"bowDefault", "bow1", "bow2", "bow3", "bowBranch"};
    for (int i = 0; i < 5; ++i) {
        GameObject& m = displayBow(scene, stand, names[i], kKinds[i]);
        m.transform().setLocalScale({0.55f, 0.55f, 0.55f});
        *fields[i] = &m;
    }
    // The anchor holds the marker's place, 0.52 above the stand, which leaves the marker's own
    // transform free for its movement component.
    GameObject& anchor = scene.createObject("MarkerAnchor", &stage);
    anchor.transform().setLocalPosition({0, 0.82f, 6});
    GameObject& marker = scene.createObject("Marker", &anchor);
    auto& mr = marker.addComponent<MeshRenderer>();
    mr.mesh = markerMesh();
    mr.castShadows = false;
    marker.addComponent<SellectionMovement>();
    // Called once the models and the marker hang under the stage; an object added after this would
    // not get the layer from it.
    putOnLayer(stage, kDisplayLayer);
    stage.setActive(false);
    store.bowDisplay = &stage;

    storeObj.setActive(false);
    flow.storeObj = &storeObj;
    // Without a start screen or a StoreButton in it the store is still built, but nothing here
    // opens it. A StoreButton that is found must carry a Button.
    if (flow.startScreen)
        if (GameObject* b = flow.startScreen->find("StoreButton"))
            b->getComponent<Button>()->addListener(menu::call(store, &Store::EnterStore));
}

}  // namespace bk
