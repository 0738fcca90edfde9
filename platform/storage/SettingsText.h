#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/Settings.h"

namespace bk {

/// What the text of a settings file holds: the values the game can use, the ones it cannot (each
/// with its key and why), and what is wrong with the text as a whole, if anything.
struct SettingsText {
    /// The values the game can use, by key.
    std::map<std::string, Settings::Value> values;
    /// Keys whose values were dropped, in the file's order, with the reason ("is not a number").
    std::vector<std::pair<std::string, std::string>> damaged;
    /// Empty, or why nothing at all could be read ("it is not valid JSON").
    std::string problem;
};

/// Reads a settings file's text: a JSON object of key to number. A whole number (no point, no
/// exponent) is an integer setting and must lie in the range of an int; any other number is a
/// float setting and must be finite as a float, read to the nearest float of its text. A value
/// that breaks these rules, or is not a number, is dropped on its own; the rest are kept. The
/// last of two equal keys wins. A UTF-8 byte-order mark at the start is read past.
SettingsText parseSettingsText(std::string_view text);

/// The text that parseSettingsText reads back as exactly these values: integers without a
/// point, floats in their shortest form that reads back the same ("0.33", "3.4028235e+38").
/// A float that is not finite is left out.
std::string settingsText(const std::map<std::string, Settings::Value>& values);

}  // namespace bk
