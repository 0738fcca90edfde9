#pragma once
#include "content/BowModels.h"

namespace bk {

/// The icon of a bow in the UI atlas (assets/icons): each of the five has its own.
constexpr const char* bowIcon(BowKind kind) {
    switch (kind) {
        case BowKind::Default: return "bow";
        case BowKind::DarkWood: return "bow_darkwood";
        case BowKind::Crossbow: return "crossbow";
        case BowKind::Banana: return "bow_banana";
        case BowKind::Branch: return "bow_branch";
    }
    return "bow";
}

}  // namespace bk
