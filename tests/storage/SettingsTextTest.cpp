#include "platform/storage/SettingsText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

namespace bk {
namespace {

using V = Settings::Value;

TEST(SettingsText, EachValueIsKeptOrDroppedOnItsOwn) {
    struct Case {
        std::string text;
        std::map<std::string, V> kept;
        std::vector<std::string> dropped;
    };
    const Case cases[] = {
        // 2^64 - 1 and 2^64 - 2^31 once wrapped round to -1 and INT_MIN.
        {R"({"coins": 18446744073709551615, "highScore": 3})", {{"highScore", 3}}, {"coins"}},
        {R"({"coins": 18446744071562067968})", {}, {"coins"}},
        {R"({"coins": -2147483649, "bow1": -2147483648, "bow2": 2147483647})", {{"bow1", INT_MIN}, {"bow2", INT_MAX}}, {"coins"}},
        // A number too large for a double is one bad value, not a failed file.
        {R"({"volume": 1e309, "coins": 5})", {{"coins", 5}}, {"volume"}},
        {R"({"volume": 1e39, "Quality": 2})", {{"Quality", 2}}, {"volume"}},
        // The largest float in its shortest form reads back as itself, not as damage.
        {R"({"a": 3.4028235e+38, "b": -3.4028235e+38, "c": 1e-45})", {{"a", FLT_MAX}, {"b", -FLT_MAX}, {"c", 1e-45f}}, {}},
        // An exponent makes a float setting, whatever its size.
        {R"({"coins": 1e30, "volume": 0.33})", {{"coins", 1e30f}, {"volume", 0.33f}}, {}},
        {R"({"a": "x", "b": [1, {"c": 2}], "d": {"e": 1}, "f": null, "g": true, "h": 2})", {{"h", 2}}, {"a", "b", "d", "f", "g"}},
        {R"({"coins": 1, "coins": 2})", {{"coins", 2}}, {}},
        // The last of two equal keys wins, good or bad.
        {R"({"coins": "x", "coins": 2, "volume": 0.5, "volume": [], "bow1": [], "bow1": null})", {{"coins", 2}}, {"volume", "bow1"}},
        {"{}", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SettingsText t = parseSettingsText(c.text);
        EXPECT_EQ(t.problem, "");
        EXPECT_EQ(t.values, c.kept);
        std::vector<std::string> dropped;
        for (auto& [key, why] : t.damaged) dropped.push_back(key);
        EXPECT_EQ(dropped, c.dropped);
    }
}

TEST(SettingsText, AFileFullOfDamagedKeysIsReadInOnePass) {
    // About a mebibyte of distinct bad keys: reading must not compare every key with every other.
    std::string text = "{";
    for (int i = 0; i < 80000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"x\"";
    text += ",\"coins\":3}";
    SettingsText t = parseSettingsText(text);
    EXPECT_EQ(t.damaged.size(), 80000u);
    EXPECT_EQ(t.values.at("coins"), V(3));
}

TEST(SettingsText, TextThatIsNoObjectIsDamagedWhole) {
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"coins": 40, "volume": 0.5)", "it is not valid JSON"},
        {"[1, 2, 3]", "it does not hold a JSON object"},
        {"7", "it does not hold a JSON object"},
        {"", "it is not valid JSON"},
        {R"({"coins": 1} {"coins": 2})", "it is not valid JSON"},
        {std::string("{\"coins\": 1}\0junk", 17), "it is not valid JSON"},
        {"{\"co\xff\xfeins\": 1}", "it is not valid JSON"},
        {R"({"volume": NaN})", "it is not valid JSON"},
        // Brackets nested far deeper than any stack frame count would allow.
        {"{\"a\": " + std::string(200000, '['), "it is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        SettingsText t = parseSettingsText(c.text);
        EXPECT_EQ(t.problem.rfind(c.problem, 0), 0u) << t.problem;
        EXPECT_TRUE(t.values.empty());
    }
}

TEST(SettingsText, WhatIsWrittenReadsBackExactly) {
    const std::map<std::string, V> values = {
        {"max", FLT_MAX}, {"lowest", -FLT_MAX}, {"tiny", 1e-45f}, {"third", 1.0f / 3.0f}, {"volume", 0.33f},
        {"whole", 2.0f}, {"big", 1e30f},  {"coins", INT_MAX}, {"debt", INT_MIN},     {"quote\"key", 1},
    };
    std::string text = settingsText(values);
    SettingsText back = parseSettingsText(text);
    EXPECT_EQ(back.problem, "") << text;
    EXPECT_TRUE(back.damaged.empty()) << text;
    EXPECT_EQ(back.values, values) << text;
    EXPECT_NE(text.find("\"max\": 3.4028235e+38"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"volume\": 0.33,"), std::string::npos) << text;
}

}  // namespace
}  // namespace bk
