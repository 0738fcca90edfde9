/*
 * Tests the settings kept in a JSON file, using real files in a temporary folder. Most tests put
 * some state on disk, construct a FileSettings, change a value and commit, then look at the file,
 * the log and a second instance that loads the same path. Loading, recovery and cleanup happen in
 * the constructor, and later changes reach the disk through commit(). The lifetime of an instance
 * matters: while one is alive, another on the same path can read but not write, so several tests
 * use inner blocks to end one before starting the next. The cases cover damaged, unreadable and
 * unusual files, links, failed writes and leftover temporary files.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/FileSettings.h"

namespace bk {
namespace {

namespace fs = std::filesystem;

/// A fresh folder for one test, removed afterwards.
class FileSettingsTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters in the buffer it is given, so tmpl must be writable and
    // holds the real name afterwards. The "bowkeep" folder is not made here; a test that starts
    // without it leaves its creation to FileSettings.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "bowkeep-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = (dir / "bowkeep" / "settings.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads the raw bytes, so comparisons also catch changes to line ends or a byte order mark. A
    // file that cannot be opened gives an empty string.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Writes past FileSettings, to put text on disk that the class itself would not produce. The
    // stream is a temporary, so the file is closed and complete when the statement ends.
    void writeFile(const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir;
    std::string path;
    // Shared by the instances within a test, so messages add up; tests that loop over cases clear
    // it before counting.
    Log log;
};

TEST_F(FileSettingsTest, ValuesSurviveARestartWithTheirTypes) {
    {
        FileSettings s(path, log);
        s.setInt("coins", 120);
        s.setFloat("volume", 0.8f);
        // A whole float must be stored as 2.0. Written as 2, it could not be told from an integer
        // when read back.
        s.setFloat("whole", 2.0f);
        s.setInt("bowDefault", 2);
        s.commit();
        EXPECT_FALSE(s.dirty());
    }
    for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " is left behind";
    std::string text = read(path);
    EXPECT_NE(text.find("\"coins\": 120"), std::string::npos) << text;
    EXPECT_NE(text.find("\"volume\": 0.8"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;

    // The first instance is gone by now, so these values can come from the file alone.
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
    // The file and memory versions must agree, as code holding a Settings pointer cannot tell
    // which one it has. One key is written first, so the stores are not simply empty.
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
    // With the file deleted, a second write would show up as a new file. Setting the same 3 again
    // must leave nothing to commit.
    fs::remove(path);
    s.setInt("coins", 3);  // same value: no change
    s.commit();
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileSettingsTest, ADamagedFileIsKeptAsideAndReported) {
    struct Case {
        const char* text;
        // How many values survive the damage. In the third case "coins" and "volume" are kept and
        // "bow1" is dropped, which gives 2.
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
        // Also removes the ".damaged" copy of the previous case; otherwise this case's copy would
        // get a numbered name.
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
        ASSERT_TRUE(fs::exists(path)) << "what could be read is saved at once";
        // The instance s is still alive, so loading the path again can warn that it is in use. A
        // separate log keeps that out of the single warning counted below.
        Log later;
        EXPECT_EQ(FileSettings(path, later).values(), s.values());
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
    // Each instance below ends before the next text is written, so the second start is a fresh one
    // that can set its file aside too. That copy gets the suffix "-2" and the first stays as it
    // was.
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
    // Both commits fail, but the log gets one error. The settings stay dirty, which is what lets a
    // later commit try again.
    s.commit();
    s.commit();
    EXPECT_TRUE(s.dirty());
    auto errors = log.lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(blocked), std::string::npos);

    // With the obstacle gone, the commit makes the folder and writes the value without a new
    // setInt.
    fs::remove(dir / "blocked");
    s.commit();
    EXPECT_FALSE(s.dirty());
    EXPECT_EQ(FileSettings(blocked, log).getInt("coins"), 1);
}

TEST(OpenSettings, UsesTheUsersDataFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because the pointer from getenv may no longer be valid after setenv or
    // unsetenv. The variable is put back at the end, since other tests run in the same process.
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultSettingsPath(), "/data/bowkeep/settings.json");
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The fallback path is built from HOME, so there is nothing to compare with when HOME is not
    // set.
    if (home) {
        EXPECT_EQ(defaultSettingsPath(), std::string(home) + "/.local/share/bowkeep/settings.json");
    }
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace bk

namespace bk {
namespace {

TEST_F(FileSettingsTest, RecoveredValuesAreSavedAtOnce) {
    // The text value of "junk" makes the file count as damaged, while the three numbers can be
    // recovered.
    writeFile("{\"bowDefault\":2,\"coins\":5000,\"highScore\":321,\"junk\":\"x\"}");
    { EXPECT_EQ(FileSettings(path, log).getInt("coins"), 5000); }   // nothing changes in this run
    // Nothing was set or committed in the run above, so these values are on disk because the
    // constructor saved them itself.
    FileSettings again(path, log);
    EXPECT_EQ(again.getInt("coins"), 5000);
    EXPECT_EQ(again.getInt("highScore"), 321);
    EXPECT_EQ(again.getInt("bowDefault"), 2);
    EXPECT_FALSE(again.hasKey("junk"));
    auto warnings = log.lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "the second start finds a sound file";
    EXPECT_NE(warnings[0].find("the value of \"junk\" (is not a number) cannot be used"), std::string::npos) << warnings[0];
}

TEST_F(FileSettingsTest, OnlyARegularFileIsReadMovedOrReplaced) {
    struct Case {
        const char* name;
        // Puts the unusual object at the given path, whose parent folder exists by then.
        std::function<void(const std::string&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { fs::create_directories(fs::path(p) / "inside"); }, "is a folder"},
        // Opening a FIFO for reading would wait for a writer that never comes.
        {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is a FIFO"},
        {"link to a folder",
         [this](const std::string& p) {
             fs::create_directories(dir / "elsewhere");
             fs::create_symlink(dir / "elsewhere", p);
         },
         "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(path).parent_path());
        // The link's target lies outside the folder removed above, so it needs a removal of its
        // own.
        fs::remove_all(dir / "elsewhere");
        fs::create_directories(fs::path(path).parent_path());
        c.make(path);
        // symlink_status looks at the link itself. With status, a link replaced by a real folder
        // would look unchanged.
        auto before = fs::symlink_status(path).type();
        log.clear();
        FileSettings s(path, log);
        auto warnings = log.lines(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("settings file " + path + " " + c.says + ", not a regular file"), std::string::npos)
            << warnings[0];
        // The change and the commit give the class a reason to write, so the unchanged type below
        // shows that it held back.
        s.setInt("coins", 3);
        s.commit();
        EXPECT_EQ(s.getInt("coins"), 3) << "the game runs on with its settings in memory";
        EXPECT_EQ(fs::symlink_status(path).type(), before) << "left alone";
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        EXPECT_TRUE(log.lines(LogLevel::Error).empty());
    }
}

TEST_F(FileSettingsTest, AFileOverOneMebibyteIsDamagedAndNotReadWhole) {
    writeFile("{\"coins\": 5}");
    // Growing the file adds zero bytes up to one byte over the limit. The start is still valid
    // JSON, so the empty result comes from the size check and not from the first few characters.
    fs::resize_file(path, FileSettings::kMaxBytes + 1);
    FileSettings s(path, log);
    EXPECT_TRUE(s.values().empty());
    ASSERT_EQ(log.lines(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.lines(LogLevel::Warning)[0].find("is damaged: it is larger than 1 MiB; kept it as " + path + ".damaged"),
              std::string::npos);
    EXPECT_EQ(fs::file_size(path + ".damaged"), FileSettings::kMaxBytes + 1);
}

TEST_F(FileSettingsTest, OneGameAtATimeWritesAFile) {
    FileSettings first(path, log);
    first.setInt("coins", 10);
    first.commit();
    // The first instance stays alive to the end of the test and keeps its claim on the file, which
    // makes the second one a reader.
    FileSettings second(path, log);
    auto warnings = log.lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("another game is using the settings file " + path), std::string::npos) << warnings[0];
    EXPECT_EQ(second.getInt("coins"), 10) << "the second game still reads what is stored";
    second.setInt("coins", 99);
    // This commit must leave the disk alone without logging an error. The first instance then
    // writes its own values, so the file holds coins 10 and not 99.
    second.commit();
    first.setInt("highScore", 4);
    first.commit();
    EXPECT_NE(read(path).find("\"coins\": 10"), std::string::npos) << read(path);
    EXPECT_NE(read(path).find("\"highScore\": 4"), std::string::npos) << read(path);
    EXPECT_TRUE(log.lines(LogLevel::Error).empty());
}

TEST_F(FileSettingsTest, LinksAreNeverFollowedIntoOtherFiles) {
    // A link planted where the old fixed temporary name was must not lead the write elsewhere.
    fs::create_directories(fs::path(path).parent_path());
    std::string victim = (dir / "victim.txt").string();
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, path + ".tmp");
    {
        FileSettings s(path, log);
        s.setInt("coins", 1);
        s.commit();
    }
    // Had the write opened the fixed name ".tmp", it would have gone through the link and replaced
    // this text.
    EXPECT_EQ(read(victim), "keep me");
    EXPECT_TRUE(fs::is_symlink(path + ".tmp"));

    // The player's own settings file may be a link: the file it points at is the one kept up to date.
    fs::remove(path);
    std::string real = (dir / "real-settings.json").string();
    std::ofstream(real) << "{\"coins\": 7}";
    fs::create_symlink(real, path);
    {
        FileSettings s(path, log);
        EXPECT_EQ(s.getInt("coins"), 7);
        s.setInt("coins", 8);
        s.commit();
    }
    // Renaming a new file onto the link would turn it into a regular file and leave the real one
    // at 7. The link must survive and its target must hold the 8.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_NE(read(real).find("\"coins\": 8"), std::string::npos) << read(real);
}

TEST_F(FileSettingsTest, AFailedRenameNamesItsOwnError) {
    // Nothing exists at the path when the instance starts, so loading finds no problem and the
    // failure comes from the commit.
    FileSettings s(path, log);
    // A folder that appears where the file goes: renaming a file over it fails.
    fs::create_directories(fs::path(path) / "inside");
    s.setInt("coins", 1);
    s.commit();
    auto errors = log.lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot rename"), std::string::npos) << errors[0];
    // The message must give the reason for the failed rename, not that of a later call such as the
    // removal of the temporary file.
    EXPECT_NE(errors[0].find("(Is a directory)"), std::string::npos) << errors[0];
    size_t left = 0;
    for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
        if (e.path().filename().string().find(".tmp") != std::string::npos) ++left;
    EXPECT_EQ(left, 0u) << "the temporary file is removed";
}

TEST_F(FileSettingsTest, ACommitNeverWritesIntoTheOldFile) {
    writeFile("{\"coins\": 5}");
    // A second name for the old file: a write in place would change what it reads too.
    const std::string old = (dir / "old-name.json").string();
    // Both names share one inode. Writing in place would change the text under both, while
    // renaming a new file over the path leaves the old inode, and this name, with the old text.
    fs::create_hard_link(path, old);
    FileSettings s(path, log);
    s.setInt("coins", 6);
    s.commit();
    EXPECT_EQ(read(old), "{\"coins\": 5}");
    EXPECT_NE(read(path).find("\"coins\": 6"), std::string::npos) << read(path);
}

TEST_F(FileSettingsTest, ARecoveryKeepsTheDamagedFileUnderASecondName) {
    // The damaged text gets a name of its own and the fresh file replaces the old one: the old
    // file is never moved away, so no start can find no settings file at all.
    writeFile("{\"coins\": 40, \"bow1\": \"owned\"}");
    // The inode number identifies a file whatever its name, so comparing it tells a kept file from
    // a copy with equal text.
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    FileSettings s(path, log);
    struct stat aside, now;
    ASSERT_EQ(::stat((path + ".damaged").c_str(), &aside), 0);
    ASSERT_EQ(::stat(path.c_str(), &now), 0);
    EXPECT_EQ(aside.st_ino, before.st_ino) << "the damaged file itself is kept";
    EXPECT_NE(now.st_ino, before.st_ino) << "a fresh file replaces it";
    EXPECT_EQ(FileSettings(path, log).getInt("coins"), 40);
}

TEST_F(FileSettingsTest, AByteOrderMarkIsNoDamage) {
    // The second text has a space after the mark and a line end at the close, so whitespace around
    // the object is covered as well.
    const char* const texts[] = {"\xEF\xBB\xBF{\"coins\": 12, \"volume\": 0.5}", "\xEF\xBB\xBF {\"coins\": 12, \"volume\": 0.5}\n"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        fs::remove_all(fs::path(path).parent_path());
        writeFile(text);
        log.clear();
        FileSettings s(path, log);
        EXPECT_EQ(s.getInt("coins"), 12);
        EXPECT_EQ(s.getFloat("volume"), 0.5f);
        // The index is safe on an empty list because the message after the macro is evaluated only
        // when the check fails.
        EXPECT_TRUE(log.lines(LogLevel::Warning).empty()) << log.lines(LogLevel::Warning)[0];
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        // A rewrite would drop the mark or change the layout, so equal bytes show that loading
        // alone writes nothing.
        EXPECT_EQ(read(path), text) << "left as it is";
    }
}

/// Runs `body` in a child process, without root's rights when `drop` is set (so permissions hold),
/// returning its exit status; the body returns 0 when its checks held.
int inChild(bool drop, const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        // The group is changed first, because after giving up the root user the process may no
        // longer change its group.
        if (drop && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // _exit skips the exit handlers and stream flushing copied from the parent, which should
        // run once, in the parent.
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(FileSettingsTest, AFileThatCannotBeReadIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void()> make;     ///< makes the unreadable file at path
        std::function<void()> check;    ///< checks the file is as it was
        const char* why;
        bool drop;                      ///< run without root's rights
    };
    const std::string text = "{\"coins\": 900}";
    const Case cases[] = {
        {"no permission",
         [&] {
             writeFile(text);
             // mkdtemp makes a folder that its owner alone can enter, so the child's other user
             // needs both folders opened. The folders are writable too, so a missing ".tmp" file
             // is the class's choice and not a lack of rights.
             fs::permissions(dir, fs::perms::all);
             fs::permissions(fs::path(path).parent_path(), fs::perms::all);
             fs::permissions(path, fs::perms::none);
         },
         [&] {
             EXPECT_EQ(read(path), text);
             EXPECT_EQ(fs::status(path).permissions(), fs::perms::none);
         },
         "cannot be read (Permission denied)", true},
        // A file whose reads fail with an I/O error, as a failing disk gives.
        {"input/output error",
         [&] {
             fs::create_directories(fs::path(path).parent_path());
             fs::permissions(dir, fs::perms::all);
             fs::permissions(fs::path(path).parent_path(), fs::perms::all);
             // Reading this file from its start asks for memory at address 0, which is not mapped,
             // and the kernel answers with an I/O error. The link can be opened normally, so the
             // failure comes from the read.
             fs::create_symlink("/proc/self/mem", path);
         },
         [&] { EXPECT_EQ(fs::read_symlink(path), "/proc/self/mem"); },
         "cannot be read (Input/output error)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(path).parent_path());
        c.make();
        const int status = inChild(c.drop, [&] {
            // A log of the child's own is needed, since changes to its copy of the fixture's log
            // would not be seen by the parent.
            Log childLog;
            FileSettings s(path, childLog);
            auto warnings = childLog.lines(LogLevel::Warning);
            if (warnings.size() != 1) return 1;
            if (warnings[0].find("settings file " + path + " " + c.why + "; left it as it is") == std::string::npos) {
                std::fprintf(stderr, "%s\n", warnings[0].c_str());
                return 2;
            }
            s.setInt("coins", 3);
            s.commit();
            if (s.getInt("coins") != 3) return 3;   // the game plays on with its values in memory
            // Skipping the write is intended here, so it must not be logged as an error; 4 tells
            // this failure from the earlier ones.
            return childLog.lines(LogLevel::Error).empty() ? 0 : 4;
        });
        EXPECT_EQ(status, 0);
        c.check();
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " written";
    }
}

TEST_F(FileSettingsTest, TemporaryFilesOfAStoppedWriteAreRemovedAtStart) {
    writeFile("{\"coins\": 5}");
    const fs::path folder = fs::path(path).parent_path();
    // Both have six characters after ".tmp-", the shape mkstemp gives. The kept names have no
    // suffix, three or seven characters, or belong to another file.
    const char* const left[] = {"settings.json.tmp-a1B2c3", "settings.json.tmp-XXXXXX"};
    // Names a write of this file never makes, and a link, are not the game's to remove.
    const char* const kept[] = {"settings.json.tmp", "settings.json.tmp-abc", "settings.json.tmp-abcdefg",
                                "other.json.tmp-a1B2c3", "notes.txt"};
    for (const char* n : left) std::ofstream(folder / n) << "{\"coins\": 1";
    for (const char* n : kept) std::ofstream(folder / n) << "x";
    // "link00" also has six characters, so the name fits and being a link is what spares it. The
    // target does not exist, which is why the check below uses is_symlink: exists would follow the
    // link and report false.
    fs::create_symlink(dir / "elsewhere", folder / "settings.json.tmp-link00");
    {
        FileSettings first(path, log);
        EXPECT_EQ(first.getInt("coins"), 5);
        for (const char* n : left) EXPECT_FALSE(fs::exists(folder / n)) << n;
        for (const char* n : kept) EXPECT_TRUE(fs::exists(folder / n)) << n;
        EXPECT_TRUE(fs::is_symlink(folder / "settings.json.tmp-link00"));

        // While this game runs, a second one must not touch what the first may be writing.
        std::ofstream(folder / "settings.json.tmp-q9w8e7") << "{";
        FileSettings second(path, log);
        EXPECT_TRUE(fs::exists(folder / "settings.json.tmp-q9w8e7"));
    }
    // Both earlier instances have ended, so nobody can be writing the leftover any more and this
    // start removes it.
    FileSettings later(path, log);
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp-q9w8e7"));
}

TEST(SettingsValues, AFloatOutsideTheIntRangeReadsAsNoWholeNumber) {
    MemorySettings s;
    s.setFloat("coins", 1e30f);
    s.setFloat("volume", 0.75f);
    // This is exactly the smallest int, and a float can hold it, so it must be read as a value and
    // not refused.
    s.setFloat("neg", -2147483648.0f);
    EXPECT_EQ(s.getInt("coins"), 0);
    EXPECT_EQ(s.getInt("volume"), 0);
    // Written as a subtraction because 2147483648 alone does not fit an int, and the minus sign
    // would apply to it afterwards.
    EXPECT_EQ(s.getInt("neg"), -2147483647 - 1);
    // One more than the largest int, 2147483647. It is refused and the given default 5 comes back,
    // where the 1e30 above gave 0 without a default.
    s.setFloat("big", 2147483648.0f);
    EXPECT_EQ(s.getInt("big", 5), 5);
}

}  // namespace
}  // namespace bk
