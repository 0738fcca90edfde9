#pragma once
#include <algorithm>

namespace bk {

/// The graphics quality level, 0 (fastest) to 5 (richest). The renderer reads it every frame.
class Quality {
public:
    static constexpr int kLevels = 6;

    int level() const { return level_; }
    void setLevel(int l) { level_ = std::clamp(l, 0, kLevels - 1); }

private:
    int level_ = 5;
};

}  // namespace bk
