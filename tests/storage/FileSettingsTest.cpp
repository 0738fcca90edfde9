#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/FileSettings.h"

namespace bk {
namespace {

namespace fs = std::filesystem;

/// A fresh folder for one test, removed afterwards.
class FileSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "bowkeep-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = (dir / "bowkeep" / "settings.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void writeFile(const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir;
    std::string path;
    Log log;
};

TEST_F(FileSettingsTest, ValuesSurviveARestartWithTheirTypes) {
    {
        FileSettings s(path, log);
        s.setInt("coins", 120);
        s.setFloat("volume", 0.8f);
        s.setFloat("whole", 2.0f);
        s.setInt("bowDefault", 2);
        s.commit();
        EXPECT_FALSE(s.dirty());
    }
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    std::string text = read(path);
    EXPECT_NE(text.find("\"coins\": 120"), std::string::npos) << text;
    EXPECT_NE(text.find("\"volume\": 0.8"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;

    FileSettings again(path, log);
    ASSERT_EQ(again.values().size(), 4u);
    EXPECT_EQ(again.values().at("coins"), Settings::Value(120));
    EXPECT_EQ(again.values().at("volume"), Settings::Value(0.8f));
    EXPECT_EQ(again.values().at("whole"), Settings::Value(2.0f));
    EXPECT_EQ(again.getInt("bowDefault"), 2);
    EXPECT_TRUE(log.lines(LogLevel::Warning).empty());
}

TEST_F(FileSettingsTest, AKeyNeverWrittenReadsZero) {
    FileSettings file(path, log);
    MemorySettings memory;
    for (Settings* s : {static_cast<Settings*>(&file), static_cast<Settings*>(&memory)}) {
        s->setInt("coins", 5);
        EXPECT_EQ(s->getInt("highScore"), 0);
        EXPECT_EQ(s->getFloat("volume"), 0.0f);
        EXPECT_FALSE(s->hasKey("volume"));
    }
}

TEST_F(FileSettingsTest, NothingIsWrittenUntilSomethingChanges) {
    FileSettings s(path, log);
    s.commit();
    EXPECT_FALSE(fs::exists(path));
    s.setInt("coins", 3);
    s.commit();
    ASSERT_TRUE(fs::exists(path));
    fs::remove(path);
    s.setInt("coins", 3);  // same value: no change
    s.commit();
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileSettingsTest, ADamagedFileIsKeptAsideAndReported) {
    struct Case {
        const char* text;
        size_t readable;
    };
    const Case cases[] = {
        {"{\"coins\": 40, \"volume\": 0.5", 0},           // cut off mid-write
        {"[1, 2, 3]", 0},                                 // not an object
        {"{\"coins\": 40, \"bow1\": \"owned\", \"volume\": 0.5}", 2},  // one value is no number
        {"{\"coins\": 99999999999}", 0},                  // out of range for an integer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(fs::path(path).parent_path());
        writeFile(c.text);
        log.clear();
        FileSettings s(path, log);
        EXPECT_EQ(s.values().size(), c.readable);
        if (c.readable) {
            EXPECT_EQ(s.getInt("coins"), 40);
        }
        const std::string aside = path + ".damaged";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(read(aside), c.text);
        EXPECT_FALSE(fs::exists(path));
        auto warnings = log.lines(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(path + " is damaged"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("kept it as " + aside), std::string::npos) << warnings[0];

        // The game goes on and saves a fresh file next to the kept one.
        s.setInt("highScore", 7);
        s.commit();
        FileSettings again(path, log);
        EXPECT_EQ(again.getInt("highScore"), 7);
        EXPECT_EQ(read(aside), c.text);
    }
}

TEST_F(FileSettingsTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    writeFile("first damage");
    { FileSettings s(path, log); }
    writeFile("second damage");
    { FileSettings s(path, log); }
    EXPECT_EQ(read(path + ".damaged"), "first damage");
    EXPECT_EQ(read(path + ".damaged-2"), "second damage");
    EXPECT_TRUE(log.lines(LogLevel::Warning).back().find(path + ".damaged-2") != std::string::npos);
}

TEST_F(FileSettingsTest, AFailedWriteIsReportedOnceAndRetried) {
    // A plain file where the folder should be: the folder cannot be created.
    std::ofstream((dir / "blocked").string()) << "x";
    std::string blocked = (dir / "blocked" / "settings.json").string();
    FileSettings s(blocked, log);
    s.setInt("coins", 1);
    s.commit();
    s.commit();
    EXPECT_TRUE(s.dirty());
    auto errors = log.lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(blocked), std::string::npos);

    fs::remove(dir / "blocked");
    s.commit();
    EXPECT_FALSE(s.dirty());
    EXPECT_EQ(FileSettings(blocked, log).getInt("coins"), 1);
}

TEST(OpenSettings, UsesTheUsersDataFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultSettingsPath(), "/data/bowkeep/settings.json");
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(defaultSettingsPath(), std::string(home) + "/.local/share/bowkeep/settings.json");
    }
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace bk
