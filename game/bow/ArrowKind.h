#pragma once

namespace bk {

class GameObject;

/// Whether an arrow is a fire arrow: it carries its flame as a child object, and the plain arrow
/// has none. Everything that treats the two apart (lighting oil, hurting enemies and shields)
/// asks this.
bool isFireArrow(const GameObject& arrow);

}  // namespace bk
