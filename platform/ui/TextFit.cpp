#include "platform/ui/TextFit.h"

#include <algorithm>
#include <sstream>

namespace bk {

std::vector<std::string> wrapText(const std::string& text, float size, float width, const LineMeasure& measure) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string para;
    while (std::getline(in, para)) {
        std::string line;
        std::istringstream words(para);
        std::string word;
        while (words >> word) {
            std::string next = line.empty() ? word : line + " " + word;
            if (!line.empty() && measure(next, size) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = next;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

namespace {
bool fits(const std::vector<std::string>& lines, float size, float width, float height, const LineMeasure& measure) {
    // The last line needs no spacing under it.
    const float tall = size * (kLineSpacing * static_cast<float>(lines.size()) - (kLineSpacing - 1));
    if (tall > height) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& l) { return measure(l, size) <= width; });
}
}  // namespace

FittedText fitText(const std::string& text, float size, float width, float height, const LineMeasure& measure) {
    FittedText out{size, wrapText(text, size, width, measure)};
    if (size <= 0 || fits(out.lines, size, width, height, measure)) return out;
    // The largest size that fits, to within a hundredth of the asked size; at worst the smallest
    // tried, which shows all of the text however small the box.
    float lo = std::max(1.0f, size * 0.01f), hi = size;
    out = {lo, wrapText(text, lo, width, measure)};
    for (int i = 0; i < 12 && hi - lo > size * 0.01f; ++i) {
        const float mid = (lo + hi) / 2;
        std::vector<std::string> lines = wrapText(text, mid, width, measure);
        if (fits(lines, mid, width, height, measure)) {
            lo = mid;
            out = {mid, std::move(lines)};
        } else {
            hi = mid;
        }
    }
    return out;
}

}  // namespace bk
