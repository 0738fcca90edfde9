/*
 * Makes the basic pieces of the menu screens: placed elements, texts, backdrops, buttons and root
 * canvases. Texts and buttons start from element, which gives them their RectTransform, and the
 * builders return the new component or object so that the caller can adjust it further.
 */
#include "content/MenuParts.h"

#include "game/audio/ButonPressAudio.h"
#include "platform/scene/Scene.h"

namespace bk::menu {

GameObject& element(Scene& scene, const std::string& name, GameObject& parent, Vector2 anchor, Vector2 size,
                    Vector2 offset) {
    GameObject& g = scene.createObject(name, &parent);
    g.addComponent<RectTransform>().place(anchor, size, offset);
    return g;
}

// Returns the component, not its object, so callers can set the colour or alignment straight away.
Text& text(Scene& scene, const std::string& name, GameObject& parent, const std::string& s, int fontSize,
           Vector2 anchor, Vector2 size, Vector2 offset, FontFace font) {
    auto& t = element(scene, name, parent, anchor, size, offset).addComponent<Text>();
    t.text = s;
    t.fontSize = fontSize;
    t.font = font;
    return t;
}

// Adds the image to g itself, not to a child.
Image& backdrop(GameObject& g, Color c, float radius) {
    auto& img = g.addComponent<Image>();
    img.color = c;
    img.cornerRadius = radius;
    img.raycastTarget = false;
    return img;
}

GameObject& button(Scene& scene, const std::string& name, GameObject& parent, const std::string& label,
                   Vector2 anchor, Vector2 size, Vector2 offset, std::function<void()> onPress, int fontSize) {
    GameObject& b = element(scene, name, parent, anchor, size, offset);
    auto& img = b.addComponent<Image>();
    img.color = kButton;
    img.cornerRadius = 28;
    auto& button = b.addComponent<Button>();
    // The wooden click of every button comes from the one click object of the scene.
    Ref<ButonPressAudio> click;
    // Looked up once, while the button is built: if "ButtonClick" isn't in the scene by then, this
    // button stays silent.
    if (GameObject* c = scene.findPath("ButtonClick")) click = c->getComponent<ButonPressAudio>();
    button.addListener([click] {
        if (click) click->WoodButtonPress();
    });
    // An empty handler is left out, which gives a button that only clicks.
    if (onPress) button.addListener(std::move(onPress));
    if (!label.empty()) {
        GameObject& l = scene.createObject("Label", &b);
        l.addComponent<RectTransform>().stretch(8);
        auto& t = l.addComponent<Text>();
        t.text = label;
        t.fontSize = fontSize;
        t.font = FontFace::Title;
    }
    return b;
}

GameObject& canvas(Scene& scene, const std::string& name, int sortOrder) {
    GameObject& g = scene.createObject(name);
    auto& c = g.addComponent<Canvas>();
    // Portrait units: a panel 1040 wide leaves 20 on each side.
    c.referenceResolution = {1080, 1920};
    c.sortOrder = sortOrder;
    return g;
}

}  // namespace bk::menu
