#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bk {

class Input;
struct SafeInsets;

/// An axis-aligned rectangle in canvas units (origin bottom left, y up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;   ///< lower left corner and size
    /// Whether the point lies inside or on the edge.
    bool contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    /// The middle of the rectangle.
    Vector2 center() const { return {x + w / 2, y + h / 2}; }
};

/// The root of a UI tree. Its children are laid out in canvas units that scale with the screen
/// from a reference resolution, matching width and height halfway (in log space).
class Canvas final : public Component {
    BK_COMPONENT(Canvas)
public:
    Vector2 referenceResolution{1080, 1920};   ///< the screen size, in pixels, at which one canvas unit is one pixel
    float matchWidthOrHeight = 0.5f;   ///< 0 matches width, 1 height
    int sortOrder = 0;                 ///< canvases draw in increasing order

    /// Screen pixels per canvas unit for a screen size.
    float scaleFactor(float screenW, float screenH) const;
};

/// Where a UI element sits within its parent's rectangle (anchors and pivot as common game engines lay out UI).
/// What sits directly on a canvas is placed within the screen's safe area (Screen::safeArea), and
/// so is what sits directly on a full-bleed element.
class RectTransform final : public Component {
    BK_COMPONENT(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};  ///< fractions of the parent rect
    Vector2 pivot{0.5f, 0.5f};                             ///< fraction of own rect at the anchor point
    Vector2 anchoredPosition;                              ///< offset of the pivot from the anchors, canvas units
    Vector2 sizeDelta{100, 100};                           ///< size beyond the anchors' span, canvas units
    /// Covers its parent's whole rect, the safe area's margins included (backdrops and fades that
    /// should reach under a notch); its own children are placed in the safe area again.
    bool fullBleed = false;

    /// A second place, taken while the screen is taller than wide (a phone held upright).
    struct Place {
        /// The same fields as the rect's own, in the same units.
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    std::optional<Place> portrait;   ///< unset: the same place in both orientations

    /// Places the rect: anchors and pivot at one point, a size and an offset.
    RectTransform& place(Vector2 anchor, Vector2 size, Vector2 offset = {}) {
        anchorMin = anchorMax = pivot = anchor;
        sizeDelta = size;
        anchoredPosition = offset;
        return *this;
    }
    /// Stretches over the parent with margins.
    RectTransform& stretch(float margin = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {-2 * margin, -2 * margin};
        anchoredPosition = {};
        return *this;
    }
    /// Places the rect elsewhere on a portrait screen: anchor and pivot at one point, a size and an offset.
    RectTransform& inPortrait(Vector2 anchor, Vector2 size, Vector2 offset = {}) {
        portrait = Place{anchor, anchor, anchor, offset, size};
        return *this;
    }
};

/// A coloured rectangle, optionally showing an icon from the atlas; its x scale can shrink it
/// from the left (health bars scale the object's local x).
class Image final : public Component {
    BK_COMPONENT(Image)
public:
    Color color = Color::white();   ///< fill colour (tints the icon); health bars turn it red and back
    std::string sprite;           ///< icon name in the atlas, else a picture assets/pictures/NAME.png; empty: a plain rectangle
    bool raycastTarget = true;    ///< takes touches, so they do not reach a button beneath it
    float cornerRadius = 0;       ///< canvas units
    /// Lists `color` for scripted runs.
    void inspect(Inspector& in) override { in.field("color", color); }
};

/// How a text's lines sit in its rect.
enum class TextAlign { Left, Center, Right };
/// The game's two fonts: the titles' display face and the body face.
enum class FontFace { Title, Body };

/// A line or more of text in its rect, wrapped and shrunk to fit (ui/TextFit).
class Text final : public Component {
    BK_COMPONENT(Text)
public:
    std::string text;             ///< what it shows (UTF-8)
    Color color = Color::white();   ///< fill colour of the letters
    int fontSize = 48;            ///< canvas units
    FontFace font = FontFace::Body;        ///< which of the two fonts
    TextAlign align = TextAlign::Center;   ///< left, centred or right in its rect
    bool outline = true;          ///< a dark outline keeps it readable over the scene
    /// Lists `text`, `color` and `fontSize` for scripted runs.
    void inspect(Inspector& in) override {
        in.field("text", text);
        in.field("color", color);
        in.field("fontSize", fontSize);
    }
};

/// Runs its handlers when a touch that began on it ends on it while it is interactable.
class Button final : public Component {
    BK_COMPONENT(Button)
public:
    bool interactable = true;   ///< takes presses; a button that does not is drawn in disabledColor
    /// Tints of its image: at rest, while a touch holds it, and while not interactable.
    Color normalColor = Color::white(), pressedColor{0.78f, 0.78f, 0.78f, 1}, disabledColor{0.55f, 0.55f, 0.55f, 0.6f};
    /// A key that presses the button, as a tap on it would, in the frame it goes down while the
    /// button is active and interactable ("escape"; the engine's key names); empty for none. Set
    /// by content.
    std::string shortcut;

    /// Adds a handler run on every press, after those added before (set by content).
    void addListener(std::function<void()> f) { onClick_.push_back(std::move(f)); }
    /// Runs the handlers now (the UI phase calls this on a completed press).
    void press();
    /// Whether a touch that began on it is still held on it (it draws in pressedColor).
    bool isPressed() const { return pressed_; }
    /// Lists `interactable`, `shortcut` and the operation `press` for scripted runs.
    void inspect(Inspector& in) override {
        in.field("interactable", interactable);
        in.field("shortcut", shortcut);
        in.op("press", &Button::press, this);
    }

private:
    friend class UiSystem;
    std::vector<std::function<void()>> onClick_;
    bool pressed_ = false;
};

/// A horizontal value slider; dragging on it sets the value and runs the change handlers.
class Slider final : public Component {
    BK_COMPONENT(Slider)
public:
    float minValue = 0, maxValue = 1;   ///< the values at its left and right ends
    bool interactable = true;           ///< takes drags
    /// Colours of the filled part, left of the value, and of the track behind it.
    Color fillColor{0.95f, 0.75f, 0.3f, 1}, backColor{0.2f, 0.2f, 0.2f, 0.8f};

    /// The value, from minValue to maxValue.
    float value() const { return value_; }
    /// Sets the value (clamped) and runs the handlers when it changed.
    void setValue(float v);
    /// Sets the value without running the handlers.
    void setValueWithoutNotify(float v);
    /// Adds a handler run with the new value on every change (set by content).
    void addListener(std::function<void(float)> f) { onChange_.push_back(std::move(f)); }
    /// Lists `value` (setting it runs the handlers) for scripted runs.
    void inspect(Inspector& in) override;

private:
    float value_ = 0;
    std::vector<std::function<void(float)>> onChange_;
};

/// Lays out canvases and resolves touches on buttons and sliders (the frame's UI phase).
class UiSystem {
public:
    /// Rect of a UI element in canvas units, or an empty rect when it is not under a canvas. The
    /// safe area is the one of the element's scene's screen.
    static Rect rectOf(const GameObject& g, float screenW, float screenH);
    /// The element's rect in screen pixels (origin top left, y down).
    static Rect screenRectOf(const GameObject& g, float screenW, float screenH);
    /// The part of a screen of this size left clear by its safe-area insets, in screen pixels
    /// (origin top left, y down).
    static Rect safeRectOf(const SafeInsets& insets, float screenW, float screenH);
    /// Resolves this frame's keys against the buttons' shortcuts, its wheel against the scroll
    /// area under the pointer, then its touch 0 against the scene's buttons and sliders, or a
    /// scroll area when it began on neither.
    void process(Scene& scene, const Input& input);

private:
    static void pressShortcuts(Scene& scene, const Input& input);
    Ref<GameObject> pressTarget_, dragSlider_, dragScroll_;
    float dragY_ = 0;   ///< the dragging finger's last height on the screen, pixels
};

}  // namespace bk
