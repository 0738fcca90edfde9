#pragma once
#include <functional>
#include <string>

namespace bk {

class GameObject;

/// A named builder of a fresh object tree (what a level designer calls a prefab). It fills the
/// root it is given with components and children; it holds no state, so instances share nothing.
struct Template {
    std::string name;                          ///< instances are named "<name>(Clone)"
    std::function<void(GameObject&)> build;    ///< fills the new root

    bool valid() const { return static_cast<bool>(build); }
};

}  // namespace bk
