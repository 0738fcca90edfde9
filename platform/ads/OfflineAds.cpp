/*
 * Plays a built-in advert card in steps spread over frames. show() only records the callback and
 * sets the clock to kSeconds; the next poll() that has a scene builds the card, and later polls
 * count it down, rewrite the countdown text and close it. The stored callback doubles as the
 * state: while done_ holds a function, an advert is up or waiting and isReady() answers false.
 * poll() must therefore keep running, or an advert neither appears nor ends.
 */
#include "platform/ads/OfflineAds.h"

#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {
GameObject& element(Scene& scene, const char* name, GameObject& parent, Vector2 anchor, Vector2 size, Vector2 offset) {
    GameObject& g = scene.createObject(name, &parent);
    g.addComponent<RectTransform>().place(anchor, size, offset);
    return g;
}

Text& label(GameObject& g, const char* text, int size, FontFace font = FontFace::Body) {
    auto& t = g.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.font = font;
    return t;
}

// Rounds up, so 4.2 seconds left reads 5 and the last part of a second still reads 1; time below
// zero reads 0.
std::string countdownText(float left) {
    return "Back to the castle in " + std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0f))));
}
}  // namespace

bool OfflineAds::isReady(const std::string&) const { return ready_ && !showing(); }

void OfflineAds::show(const std::string&, std::function<void(AdResult)> done) {
    if (showing()) {
        if (done) done(AdResult::Failed);   // one advert at a time
        return;
    }
    // An empty callback becomes one that does nothing, because an empty done_ would mean that no
    // advert is showing and poll() would never build the card.
    done_ = done ? std::move(done) : [](AdResult) {};
    left_ = kSeconds;
    closePressed_ = false;
}

void OfflineAds::poll(Services& s) {
    ready_ = !(s.settings && s.settings->hasKey(kReadyKey) && s.settings->getInt(kReadyKey) == 0);
    if (!showing() || !s.scene) return;
    Scene& scene = *s.scene;
    if (!card_) {
        openCard(scene);
        return;   // the first frame of the card counts no time
    }
    left_ -= s.time.unscaledDeltaTime();
    // A press is looked at before the clock, so a card closed by hand in the very frame its time
    // runs out counts as Skipped.
    if (closePressed_) close(scene, AdResult::Skipped);
    else if (left_ <= 0) close(scene, AdResult::Finished);
    else if (Text* t = countdown_ ? countdown_->getComponent<Text>() : nullptr) t->text = countdownText(left_);
}

void OfflineAds::close(Scene& scene, AdResult result) {
    if (card_) scene.destroy(card_.get());
    card_ = nullptr;
    countdown_ = nullptr;
    // The callback is taken out and done_ cleared before the call, so showing() is already false
    // and the callback may itself call show() for the next advert.
    auto done = std::move(done_);
    done_ = nullptr;
    done(result);
}

void OfflineAds::openCard(Scene& scene) {
    GameObject& root = scene.createObject("AdCard");
    auto& canvas = root.addComponent<Canvas>();
    canvas.sortOrder = 1000;   // over every screen of the game
    // The whole card is one button without a handler, so no touch reaches what lies under it.
    GameObject& back = scene.createObject("Backdrop", &root);
    back.addComponent<RectTransform>().stretch().fullBleed = true;
    back.addComponent<Image>().color = {0.10f, 0.13f, 0.20f, 1};
    back.addComponent<Button>().pressedColor = Color::white();

    GameObject& panel = element(scene, "Panel", root, {0.5f, 0.5f}, {900, 820}, {0, -20});
    auto& img = panel.addComponent<Image>();
    img.color = {0.93f, 0.87f, 0.72f, 1};
    img.cornerRadius = 40;
    img.raycastTarget = false;
    Text& title = label(element(scene, "Title", panel, {0.5f, 1}, {820, 130}, {0, -40}), "A word from the keep", 84,
                        FontFace::Title);
    title.color = {0.35f, 0.12f, 0.08f, 1};
    title.outline = false;
    GameObject& icon = element(scene, "Icon", panel, {0.5f, 0.5f}, {220, 220}, {0, 100});
    auto& bow = icon.addComponent<Image>();
    bow.sprite = "bow";
    bow.color = {0.45f, 0.25f, 0.10f, 1};
    bow.raycastTarget = false;
    Text& message = label(element(scene, "Message", panel, {0.5f, 0.5f}, {780, 220}, {0, -130}),
                          "No real adverts here: this card stands in for one, and your extra spin is on the house.", 50);
    message.color = {0.2f, 0.15f, 0.1f, 1};
    message.outline = false;
    GameObject& count = element(scene, "Countdown", panel, {0.5f, 0}, {800, 90}, {0, 40});
    Text& ct = label(count, countdownText(left_).c_str(), 56);
    ct.color = {0.35f, 0.12f, 0.08f, 1};
    ct.outline = false;
    countdown_ = &count;

    GameObject& closeButton = element(scene, "Close", root, {1, 1}, {280, 140}, {-60, -40});
    auto& ci = closeButton.addComponent<Image>();
    ci.color = {0.25f, 0.25f, 0.3f, 0.9f};
    ci.cornerRadius = 30;
    // Only a flag is set here; the next poll() destroys the card, so the button is not removed
    // while its own handler runs.
    closeButton.addComponent<Button>().addListener([this] { closePressed_ = true; });
    label(scene.createObject("Label", &closeButton), "Close", 56);
    closeButton.child(0)->addComponent<RectTransform>().stretch();
    card_ = &root;
}

}  // namespace bk
