#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

/// Measures one line of text at a pixel size, in pixels.
using LineMeasure = std::function<float(std::string_view line, float pixelSize)>;

/// A text laid out for its box: the pixel size it is drawn at and its lines.
struct FittedText {
    /// The pixel size the text is drawn at.
    float size = 0;
    /// The lines, top to bottom, as wrapped at that size.
    std::vector<std::string> lines;
};

/// Line height as a multiple of the pixel size.
inline constexpr float kLineSpacing = 1.15f;

/// Splits text into lines at newlines and where a word would pass the width.
std::vector<std::string> wrapText(const std::string& text, float size, float width, const LineMeasure& measure);

/// Lays a text out in a box of width × height pixels at `size`, or, when it does not fit there (a
/// word wider than the box, or more lines than its height holds), at the largest smaller size at
/// which it does, so a text is never cut.
FittedText fitText(const std::string& text, float size, float width, float height, const LineMeasure& measure);

}  // namespace bk
