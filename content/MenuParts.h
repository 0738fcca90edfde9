#pragma once
#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"

namespace bk {

class GameObject;
class Scene;

/// Small builders for the menu screens, so every screen's buttons and texts look alike.
namespace menu {

constexpr Color kPanel{0.12f, 0.09f, 0.07f, 0.92f};   ///< dark wood behind a screen's contents
constexpr Color kButton{0.55f, 0.33f, 0.16f, 1};      ///< a wooden button
constexpr Color kGold{1.0f, 0.85f, 0.35f, 1};         ///< titles and coin texts

/// A UI element under parent, placed at an anchor with a size and an offset (canvas units).
GameObject& element(Scene& scene, const std::string& name, GameObject& parent, Vector2 anchor, Vector2 size,
                    Vector2 offset = {});
/// A text element.
Text& text(Scene& scene, const std::string& name, GameObject& parent, const std::string& s, int fontSize,
           Vector2 anchor, Vector2 size, Vector2 offset = {}, FontFace font = FontFace::Body);
/// A rounded image that catches no touches.
Image& backdrop(GameObject& g, Color c, float radius = 24);
/// A wooden button with a centred label (its child "Label"), the click sound and a handler.
GameObject& button(Scene& scene, const std::string& name, GameObject& parent, const std::string& label,
                   Vector2 anchor, Vector2 size, Vector2 offset, std::function<void()> onPress, int fontSize = 64);
/// A press handler that calls an operation of a behaviour while it exists.
template <class T, class... A, class... V>
std::function<void()> call(T& target, void (T::*op)(A...), V... args) {
    Ref<T> r(&target);
    return [r, op, args...] {
        if (T* t = r.get()) (t->*op)(args...);
    };
}
/// A new root canvas drawn above the ones of lower order.
GameObject& canvas(Scene& scene, const std::string& name, int sortOrder);

}  // namespace menu
}  // namespace bk
