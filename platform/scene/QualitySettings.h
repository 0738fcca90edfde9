#pragma once
#include <algorithm>

namespace bk {

/// The graphics quality level, 0 (fastest) to 5 (richest). The renderer reads it every frame.
/// Some of a level's settings are expensive to change (they rebuild the renderer's resources:
/// its multisampled targets and shader variants); a level set without applying them keeps the
/// expensive settings of the level last set with them.
class QualitySettings {
public:
    /// How many levels there are: 0 (Low) to 5 (Ultra).
    static constexpr int kLevels = 6;

    /// The level in effect.
    int level() const { return level_; }
    /// The level whose expensive settings are in effect.
    int expensiveLevel() const { return expensive_; }
    /// Sets the level (clamped to 0..5); its expensive settings only when applyExpensiveChanges.
    void setLevel(int l, bool applyExpensiveChanges = true) {
        level_ = std::clamp(l, 0, kLevels - 1);
        if (applyExpensiveChanges) expensive_ = level_;
    }

private:
    int level_ = 5, expensive_ = 5;
};

}  // namespace bk
