#include "content/ArrowTemplates.h"
#include "content/BowModels.h"
#include "content/CastleScene.h"
#include "content/Sounds.h"
#include "game/aiming/CamHorzRotate.h"
#include "game/aiming/CamRot.h"
#include "game/aiming/CamVertRotate.h"
#include "game/aiming/CameraAdjustments.h"
#include "game/aiming/DragAim.h"
#include "game/aiming/GyroCheck.h"
#include "game/aiming/SecondCam.h"
#include "game/bow/BowArrowNoRotate.h"
#include "game/bow/DrawIndicator.h"
#include "game/bow/HeldBowPlace.h"
#include "game/bow/FireArrowAmmo.h"
#include "game/bow/OilArrowAmmo.h"
#include "game/bow/Shoot.h"
#include "game/bow/StringPull.h"
#include "game/castle/Upgrades.h"
#include "game/flow/BowSelectDisplay.h"
#include "platform/audio/Audio.h"
#include "platform/render/Components.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {

/// The held bows and the nocked arrow are drawn only by the bow camera, over the scene.
constexpr int kBowLayer = 8;

void setLayer(GameObject& g, int layer) {
    g.layer = layer;
    for (GameObject* c : g.children()) setLayer(*c, layer);
}

MeshRenderer& addMesh(GameObject& g, MeshPtr mesh) {
    auto& r = g.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.castShadows = false;
    return r;
}

struct HeldBow {
    GameObject* model;
    GameObject* drawn;
    GameObject* loose;
};

/// The held bows' size: bow units (about 1.1 from tip to tip) to the hand's units.
constexpr float kBowScale = 1.4f;
/// Canted a little, as an archer holds a bow, and turned a little towards the crosshair, so the
/// string is seen going back as it is drawn.
const Quaternion kBowHold = Quaternion::euler(0, -14, -12);

HeldBow makeBow(Scene& scene, GameObject& hand, const char* name, BowKind kind) {
    GameObject& model = scene.createObject(name, &hand);
    model.transform().setLocalRotation(kBowHold);
    model.transform().setLocalScale({kBowScale, kBowScale, kBowScale});
    MeshRenderer& body = addMesh(model, nullptr);
    GameObject& drawn = scene.createObject("DrawString", &model);
    drawn.transform().setLocalPosition({0, 0, -bowTipsBack(kind)});   // the tips, where the drawn string's mesh starts
    MeshRenderer& drawnString = addMesh(drawn, nullptr);
    GameObject& loose = scene.createObject("LooseString", &model);
    MeshRenderer& looseString = addMesh(loose, nullptr);
    looseString.visible = false;
    model.setActive(false);   // the bows' display shows the equipped one
    // Only the equipped bow is ever seen in a game: the others' models are made when first shown.
    model.buildWhenActive([kind, body = Ref<MeshRenderer>(&body), drawnString = Ref<MeshRenderer>(&drawnString),
                           looseString = Ref<MeshRenderer>(&looseString)](GameObject&) {
        if (body) body->mesh = bowBodyMesh(kind);
        if (drawnString) drawnString->mesh = bowStringMesh(kind, true);
        if (looseString) looseString->mesh = bowStringMesh(kind, false);
    });
    return {&model, &drawn, &loose};
}

GameObject& arrowButton(Scene& scene, GameObject& canvas, const char* name, const char* sprite, Vector2 corner,
                        Vector2 offset) {
    GameObject& b = scene.createObject(name, &canvas);
    b.addComponent<RectTransform>().place(corner, {220, 220}, offset);
    auto& img = b.addComponent<Image>();
    img.sprite = sprite;
    img.cornerRadius = 24;
    b.addComponent<Button>();
    GameObject& label = scene.createObject("Count", &b);
    label.addComponent<RectTransform>().place({1, 0}, {90, 70}, {-6, 6});
    auto& text = label.addComponent<Text>();
    text.fontSize = 56;
    text.align = TextAlign::Right;
    text.text = "0";
    b.setActive(false);   // shown only while in stock
    return b;
}

}  // namespace

void buildAimingAndBows(Engine& engine, CastleRefs& refs) {
    Scene& scene = engine.scene();
    Log& log = engine.log();
    const Vector3 pivot{0, 44, 0};

    // Gyroscope rigs: pitch and roll from the attitude, heading from the rate about the long axis.
    GameObject& vert = scene.createObject("VertRig");
    vert.transform().setPosition(pivot);
    vert.addComponent<CamVertRotate>();
    GameObject& horz = scene.createObject("HorzRig");
    horz.transform().setPosition(pivot);
    horz.addComponent<CamHorzRotate>();

    GameObject& rig = scene.createObject("Aim");
    rig.transform().setPosition(pivot);
    auto& camRot = rig.addComponent<CamRot>();
    camRot.rotVert = &vert;
    camRot.rotHorz = &horz;
    // Where the player aims by dragging, the finger that draws turns the rig instead.
    rig.addComponent<DragAim>();

    GameObject& cam = scene.createObject("Main Camera", &rig);
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition({0, 0, -2});
    auto& camera = cam.addComponent<Camera>();
    camera.fieldOfView = 80;
    camera.cullingMask = ~(1u << kBowLayer);
    // The main camera's own audio source (its first), on which the war trumpet sounds.
    cam.addComponent<AudioSource>();
    cam.addComponent<Upgrades>();
    auto& adjust = cam.addComponent<CameraAdjustments>();
    adjust.container = &rig;
    auto& twang = cam.addComponent<AudioSource>();
    twang.clip = soundClip("bow_release", log);
    auto& creak = cam.addComponent<AudioSource>();
    creak.clip = soundClip("bow_creak", log);
    auto& shoot = cam.addComponent<Shoot>();
    shoot.bowString = &twang;
    shoot.BowCreak = &creak;
    shoot.arrow = arrowTemplate();
    shoot.FArrow = flameArrowTemplate();
    shoot.OArrow = oilArrowTemplate();
    shoot.setEnabled(false);   // the round flow enables the bow while a round is played

    // The bow camera rides on the aiming rig itself, two units behind the pivot along the view, so
    // the held bow (two units in front of it) sits at one place on screen at every pitch and
    // heading, wherever the main camera's circle puts the view of the field.
    GameObject& bowCam = scene.createObject("Bow Camera", &rig);
    bowCam.transform().setLocalPosition({0, 0, -2});
    auto& second = bowCam.addComponent<Camera>();
    second.fieldOfView = 80;
    second.nearClip = 0.1f;
    second.cullingMask = 1u << kBowLayer;
    second.clear = CameraClear::DepthOnly;
    second.depth = 1;
    bowCam.addComponent<SecondCam>();

    // Play screen: the crosshair in the middle, the special arrows in the bottom corners, where
    // thumbs rest in portrait and in landscape alike.
    GameObject& canvas = *refs.canvas;
    GameObject& crosshair = scene.createObject("Crosshair", &canvas);
    crosshair.addComponent<RectTransform>().place({0.5f, 0.5f}, {96, 96});
    auto& mark = crosshair.addComponent<Image>();
    mark.sprite = "crosshair";
    mark.raycastTarget = false;
    // Four ticks close in on the crosshair as the bow is drawn.
    auto& indicator = crosshair.addComponent<DrawIndicator>();
    indicator.shoot = &shoot;
    const char* tickNames[4] = {"DrawTickUp", "DrawTickRight", "DrawTickDown", "DrawTickLeft"};
    for (int i = 0; i < 4; ++i) {
        GameObject& tick = scene.createObject(tickNames[i], &crosshair);
        const Vector2 size = i % 2 == 0 ? Vector2{12, 34} : Vector2{34, 12};
        tick.addComponent<RectTransform>().place({0.5f, 0.5f}, size);
        auto& img = tick.addComponent<Image>();
        img.cornerRadius = 6;
        img.raycastTarget = false;
        tick.setActive(false);
        indicator.ticks[i] = &tick;
    }

    // The held bows: five models, the equipped one shown, and the arrow nocked on it, in a hand
    // that keeps them clear of the crosshair.
    GameObject& bows = scene.createObject("Bows");
    bows.transform().setPosition(pivot + Vector3{0, 0, 2});
    bows.addComponent<BowArrowNoRotate>();
    GameObject& hand = scene.createObject("Hand", &bows);
    auto& place = hand.addComponent<HeldBowPlace>();
    place.bowCamera = &second;
    place.crosshair = &crosshair;
    HeldBow def = makeBow(scene, hand, "bowDefault", BowKind::Default);
    HeldBow dark = makeBow(scene, hand, "bow1", BowKind::DarkWood);
    HeldBow cross = makeBow(scene, hand, "bow2", BowKind::Crossbow);
    HeldBow banana = makeBow(scene, hand, "bow3", BowKind::Banana);
    HeldBow branch = makeBow(scene, hand, "bowBranch", BowKind::Branch);
    GameObject& nocked = scene.createObject("DisplayArrow", &hand);
    nocked.transform().setLocalRotation(kBowHold);
    nocked.transform().setLocalScale({kBowScale, kBowScale, kBowScale});
    addMesh(nocked, arrowMesh(false));
    setLayer(bows, kBowLayer);

    // The drawn strings and the nocked arrow go back with the draw; the arrow's nock (0.6 behind
    // its middle) sits on the default bow's string.
    auto& pull = hand.addComponent<StringPull>();
    pull.shoot = &shoot;
    pull.strings = {def.drawn, dark.drawn, cross.drawn, banana.drawn, branch.drawn};
    pull.nocked = &nocked;
    pull.bowScale = kBowScale;
    pull.nockedZ = kBowScale * (0.6f - bowTipsBack(BowKind::Default) - pull.restPull);
    nocked.transform().setLocalPosition(kBowHold * Vector3{0, 0, pull.nockedZ});

    // The held bow follows the equipped one, also after a purchase in the store.
    auto& display = bows.addComponent<BowSelectDisplay>();
    display.BowDefault = def.model;
    display.Bow1 = dark.model;
    display.Bow2 = cross.model;
    display.Bow3 = banana.model;
    display.BowBranch = branch.model;

    shoot.displayArrow = &nocked;
    shoot.DrawStringDefault = def.drawn;
    shoot.LooseStringDefault = def.loose;
    shoot.DrawString = dark.drawn;
    shoot.LooseString = dark.loose;
    shoot.DrawStringCrossBow = cross.drawn;
    shoot.LooseStringCrossBow = cross.loose;
    shoot.DrawString3 = banana.drawn;
    shoot.LooseString3 = banana.loose;
    shoot.DrawStringBranch = branch.drawn;
    shoot.LooseStringBranch = branch.loose;

    Ref<Shoot> shootRef = &shoot;
    GameObject& fire = arrowButton(scene, canvas, "FireArrowButton", "flaming_arrow", {0, 0}, {40, 40});
    fire.getComponent<Button>()->addListener([shootRef] {
        if (shootRef) shootRef->FireArrow();
    });
    fire.child(0)->addComponent<FireArrowAmmo>().MainCamera = &cam;
    GameObject& oil = arrowButton(scene, canvas, "OilArrowButton", "oil_drum", {1, 0}, {-40, 40});
    oil.getComponent<Button>()->addListener([shootRef] {
        if (shootRef) shootRef->OilArrow();
    });
    oil.child(0)->addComponent<OilArrowAmmo>().MainCamera = &cam;
    shoot.fireArrowButton = &fire;
    shoot.oilArrowButton = &oil;

    // Seen only on a device without a gyroscope: GyroCheck removes it where there is one, and
    // says there how to aim.
    GameObject& notice = scene.createObject("NoGyroscope", &canvas);
    // Below the tower bar, clear of the pause button and the counters.
    notice.addComponent<RectTransform>().place({0.5f, 1}, {900, 180}, {0, -200}).inPortrait({0.5f, 1}, {900, 200}, {0, -290});
    auto& panel = notice.addComponent<Image>();
    panel.color = {0.1f, 0.05f, 0.04f, 0.8f};
    panel.cornerRadius = 20;
    panel.raycastTarget = false;
    GameObject& noticeText = scene.createObject("Text", &notice);
    noticeText.addComponent<RectTransform>().stretch(20);
    auto& nt = noticeText.addComponent<Text>();
    nt.text = GyroCheck::kDragText;
    nt.fontSize = 44;
    notice.addComponent<GyroCheck>().noticeText = &noticeText;

    refs.aimRig = &rig;
    refs.mainCamera = &cam;
    refs.bows = &bows;
    refs.crosshair = &crosshair;
    refs.fireArrowButton = &fire;
    refs.oilArrowButton = &oil;
}

}  // namespace bk
