#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "platform/scene/Component.h"

namespace bk::test {

/// A field of a component as its inspect() lists it, read and written in place; tests reach a
/// behaviour's private state this way, as scripted runs do.
template <class T>
T& fieldOf(Component& c, std::string_view name) {
    Inspector in;
    c.inspect(in);
    for (const auto& f : in.fields())
        if (f.name == name)
            if (auto* p = std::get_if<T*>(&f.ptr); p && *p) return **p;
    ADD_FAILURE() << c.typeName() << " lists no field " << name;
    static T none{};
    return none;
}

}  // namespace bk::test
