// Runs the real bowkeep program: flags, exit statuses and scripted headless runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/FileSettings.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the shell itself did not exit normally, which matches none of the
// statuses the tests expect. A program killed by a signal usually shows as 128 plus the signal
// number, because the shell reports it that way.
struct Result {
    int status = -1;
    std::string out, err;
};

// Gives each test a temporary folder of its own for scripts, settings and captured output. A test
// writes its input with file(), starts the program with run() and compares the Result.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        program = BOWKEEP_PROGRAM;
        ASSERT_TRUE(fs::exists(program)) << program;
        std::string tmpl = (fs::temp_directory_path() / "bowkeep-program-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside the string it is given, so tmpl must be writable, and
        // dir can be taken from it only after the call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // TearDown also runs when an assertion stopped SetUp early; dir is then still empty and
        // there is nothing to remove.
        if (!dir.empty()) fs::remove_all(dir);
    }

    std::string file(const std::string& name, const std::string& text) {
        std::string p = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the program is started on it.
        std::ofstream(p) << text;
        return p;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    /// Runs the program with these arguments (already quoted for the shell).
    Result run(const std::string& args) {
        // Both files are overwritten by the next run. Their text is copied into the Result first,
        // so two runs can be compared.
        std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
        // Single quotes keep spaces in the paths from splitting them, and the empty standard input
        // means the program cannot sit waiting for a terminal.
        std::string cmd = "'" + program + "' " + args + " >'" + out + "' 2>'" + err + "' </dev/null";
        int raw = std::system(cmd.c_str());
        Result r;
        // system() returns a wait status, not the exit code, so the code has to be taken out with
        // the macros.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = read(out);
        r.err = read(err);
        return r;
    }

    std::string program;
    fs::path dir;
};

TEST_F(ProgramTest, FlagsAreCheckedBeforeAnythingRuns) {
    struct Case {
        const char* args;
        int status;
        const char* says;   // on stderr, or on stdout for status 0
    };
    const Case cases[] = {
        {"--help", 0, "usage: bowkeep"},
        {"--version", 0, "bowkeep "},
        {"--bogus", 2, "unknown option '--bogus'"},
        {"--window 12by5", 2, "--window wants WIDTHxHEIGHT"},
        {"--frames", 2, "--frames needs a number"},
        {"--frames ten", 2, "--frames wants a whole number"},
        {"--frames 0", 2, "--frames wants a whole number of 1 or more, not '0'"},
        {"--dt -1 --headless --frames 1", 2, "--dt wants a time from 0.0001 to 0.1 seconds, not '-1'"},
        // 1e-300 is above 0 but 0 as a float; 0.5 is longer than the longest frame the engine takes.
        {"--dt 1e-300 --headless --frames 1", 2, "--dt wants a time from 0.0001 to 0.1 seconds, not '1e-300'"},
        {"--dt 0.5 --headless --frames 1", 2, "--dt wants a time from 0.0001 to 0.1 seconds, not '0.5'"},
        {"--debug-log= --headless --frames 1", 2, "--debug-log= needs a word after the ="},
        {"--seed=abc", 2, "--seed wants a whole number"},
        {"--quality 6 --headless --frames 1", 2, "--quality wants a level from 0"},
        {"--quality=low", 2, "--quality wants a level from 0"},
        {"--headless", 2, "--headless needs --script FILE or --frames N"},
        {"stray", 2, "unexpected argument 'stray'"},
        {"--help=3", 2, "--help takes no value"},
        {"--version=x", 2, "--version takes no value"},
        {"--autoplay=1 --headless --frames 1", 2, "--autoplay takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Result r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        const std::string& text = c.status == 0 ? r.out : r.err;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        if (c.status == 2) {
            EXPECT_EQ(r.err, "bowkeep: " + r.err.substr(9, r.err.find('\n') + 1 - 9) +
                                 "Try 'bowkeep --help' for the options.\n")
                << "two lines: the error, then the hint";
        }
    }
}

TEST_F(ProgramTest, AScriptRunsAgainstTheGameScene) {
    std::string script = file("ok.txt",
                              "# a short look at the scene\n"
                              "frames 3\n"
                              "tree\n"
                              "setting coins\n");
    Result r = run("--headless --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    // The comment and the frames command print nothing, so the tree is the first line of output
    // and the coins are the second.
    std::istringstream lines(r.out);
    std::string tree, coins;
    std::getline(lines, tree);
    std::getline(lines, coins);
    // rfind with position 0 can match only at the very start, so this asks whether the line begins
    // with the text.
    EXPECT_EQ(tree.rfind("[{\"name\":", 0), 0u) << tree;
    // No settings file is named, so there are no stored coins, and a setting without a value
    // prints 0.
    EXPECT_EQ(coins, "0");
}

TEST_F(ProgramTest, HeadlessRunsLayTheUiOutForTheWindowSizeGiven) {
    // The start button is 560 canvas units wide on its side and upright; the canvas takes
    // sqrt(w h / (1080 × 1920)) pixels a unit: 0.39842 at 390x844 and 844x390, 2/3 at the headless
    // default of 720x1280. Upright it is 160 tall, on its side 150.
    std::string script = file("rect.txt",
                              "print StartMenu/StartScreen/StartButton RectTransform.screenRect.width\n"
                              "print StartMenu/StartScreen/StartButton RectTransform.screenRect.height\n");
    const struct {
        const char* window;
        double width, height;
    } cases[] = {{"", 373.333, 106.667}, {"--window 390x844", 223.115, 63.747}, {"--window 844x390", 223.115, 59.763}};
    for (const auto& c : cases) {
        Result r = run(std::string("--headless ") + c.window + " --script '" + script + "'");
        ASSERT_EQ(r.status, 0) << c.window << ": " << r.err;
        std::istringstream lines(r.out);
        double width = 0, height = 0;
        lines >> width >> height;
        EXPECT_NEAR(width, c.width, 0.01) << c.window;
        EXPECT_NEAR(height, c.height, 0.01) << c.window;
    }
}

TEST_F(ProgramTest, ScriptFailuresSetTheExitStatus) {
    struct Case {
        const char* script;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"frames 1\nfly away\n", 2, ":2: unknown command \"fly\""},
        {"print \"No Such/Object\"\n", 2, ":1: no object at path \"No Such/Object\""},
        {"frames 1\nscreenshot shot.png\n", 2, ":2: screenshot needs the windowed game"},
        {"tree\nexpect Terrain GameObject.active == false\n", 1,
         ":2: expectation failed: expect Terrain GameObject.active == false (found true)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string script = file("s.txt", c.script);
        Result r = run("--headless --script '" + script + "'");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.rfind("bowkeep: " + script + std::string(c.says), 0), 0u) << r.err;
    }
}

TEST_F(ProgramTest, OnlyARegularFileOfAtMostOneMebibyteIsReadAsAScript) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = file("large.txt", "");
    fs::resize_file(large, (1 << 20) + 1);   // blank lines after blank lines
    struct Case {
        std::string path, why;
    };
    const Case cases[] = {
        {(dir / "missing.txt").string(), "No such file or directory"},
        // A folder opens and reads as nothing; it must not pass as an empty script.
        {dir.string(), "it is a folder, not a regular file"},
        // Opening a FIFO for reading would wait for a writer for ever; a device never ends.
        {fifo, "it is a FIFO, not a regular file"},
        {"/dev/zero", "it is a device, not a regular file"},
        {large, "it is larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Result r = run("--headless --script '" + c.path + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "bowkeep: cannot read the script " + c.path + ": " + c.why +
                             "\nTry 'bowkeep --help' for the options.\n");
        EXPECT_EQ(r.out, "");
    }
    // Exactly the largest size is read and run.
    const std::string full = file("full.txt", "frames 1\nsetting coins\n");
    fs::resize_file(full, 1 << 20);
    std::string text = read(full);
    std::fill(text.begin() + 22, text.end(), '\n');
    std::ofstream(full, std::ios::binary) << text;
    Result r = run("--headless --script '" + full + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\n");
}

TEST_F(ProgramTest, DebugLinesCanBeFilteredByAWord) {
    std::string script = file("look.txt", "frames 3\n");
    // The word after --debug-log here is the next flag and is not taken as a filter. The two runs
    // below give the filter in its two forms, as the next argument and after an equals sign.
    Result all = run("--headless --debug-log --script '" + script + "'");
    Result vert = run("--headless --debug-log VERT --script '" + script + "'");
    Result horz = run("--headless --debug-log=HORZ --script '" + script + "'");
    auto count = [](const std::string& text, const std::string& word) {
        int n = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
        return n;
    };
    // The two aiming rigs write one line each per frame.
    EXPECT_EQ(count(all.err, "bowkeep: debug: VERT"), 3) << all.err;
    EXPECT_EQ(count(all.err, "bowkeep: debug: HORZ"), 3) << all.err;
    // Three debug lines in total and three with VERT mean that no HORZ line got through.
    EXPECT_EQ(count(vert.err, "bowkeep: debug: "), 3) << vert.err;
    EXPECT_EQ(count(vert.err, "VERT"), 3) << vert.err;
    EXPECT_EQ(count(horz.err, "bowkeep: debug: "), 3) << horz.err;
    EXPECT_EQ(count(horz.err, "HORZ"), 3) << horz.err;
}

TEST_F(ProgramTest, SameSeedAndScriptPrintTheSameBytes) {
    std::string script = file("same.txt", "frames 30\ntree\ntouch down 0.5 0.5\nframes 20\ntouch up\nframes 20\ntree\n");
    Result a = run("--headless --seed 7 --script '" + script + "'");
    Result b = run("--headless --seed 7 --script '" + script + "'");
    EXPECT_EQ(a.status, 0) << a.err;
    // Two runs that print nothing would also be equal, so there has to be some output.
    EXPECT_FALSE(a.out.empty());
    EXPECT_EQ(a.out, b.out);
}

// The fast levels make fewer particles; that must not change what the game draws at random
// (which enemies come, and where).
TEST_F(ProgramTest, TheGraphicsLevelDoesNotChangeTheGame) {
    std::string script = file("fight.txt",
                              "seconds 2\ncall SpawnU Spawn.dificulty 40\nframes 520\ntree\n"
                              "print \"SpawnU/Vilager(Clone)\" Transform.position\n");
    Result fast = run("--headless --quality 0 --script '" + script + "'");
    Result rich = run("--headless --quality 5 --script '" + script + "'");
    // The script's last line prints a villager's position, and a path without an object ends with
    // status 2. Status 0 therefore also says that a villager had come.
    EXPECT_EQ(fast.status, 0) << fast.err;
    // A catapult in the tree shows that there were enemies to compare, not just two bare scenes.
    EXPECT_NE(fast.out.find("Catapult(Clone)"), std::string::npos);
    EXPECT_EQ(fast.out, rich.out);
}

TEST_F(ProgramTest, HeadlessRunsKeepSettingsOnlyInTheirOwnFile) {
    std::string settings = (dir / "kept" / "settings.json").string();
    fs::create_directories(dir / "kept");
    // The closing brace is left out, so this is not valid JSON.
    std::ofstream(settings) << "{\"coins\": 25";
    std::string script = file("coins.txt", "setting coins\nframes 1\n");
    Result r = run("--headless --settings '" + settings + "' --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    // Nothing is rescued from the damaged text: coins prints 0, not 25, and the old bytes are kept
    // beside it under the .damaged name.
    EXPECT_EQ(r.out, "0\n");
    EXPECT_NE(r.err.find("warning: settings file " + settings + " is damaged"), std::string::npos) << r.err;
    EXPECT_EQ(read(settings + ".damaged"), "{\"coins\": 25");

    std::ofstream(settings) << "{\"coins\": 25, \"volume\": 0.5}";
    r = run("--headless --settings '" + settings + "' --script '" + script + "'");
    EXPECT_EQ(r.out, "25\n");
    // An empty error output shows that the .damaged copy from the first run does not bring the
    // warning back.
    EXPECT_EQ(r.err, "");
}

// A second game on the same file (here the test holds it) reads it but writes nothing; the first
// game's file is left exactly as it was.
TEST_F(ProgramTest, ASecondGameOnOneSettingsFileKeepsItsChangesInMemory) {
    std::string settings = (dir / "shared.json").string();
    std::ofstream(settings) << "{\"coins\": 25}";
    bk::Log log;
    // This object lives to the end of the test, so the file is held for the program's whole run.
    bk::FileSettings first(settings, log);
    std::string script = file("spend.txt", "setting coins\nsetting coins 3\nframes 2\nsetting coins\n");
    Result r = run("--headless --settings '" + settings + "' --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    // 25 is read from the file and 3 is the change kept in memory; the command that sets the value
    // prints nothing.
    EXPECT_EQ(r.out, "25\n3\n");
    EXPECT_NE(r.err.find("warning: another game is using the settings file " + settings), std::string::npos) << r.err;
    EXPECT_EQ(read(settings), "{\"coins\": 25}");
}

// Escape is the pause button's shortcut, set by the castle scene; the window only passes the key on.
TEST_F(ProgramTest, EscapePausesARound) {
    // The scale is expected to be 1 before the key is sent, so the 0 afterwards must come from
    // Escape and not from the start menu.
    std::string script = file("pause.txt",
                              "press StartMenu/StartScreen/StartButton\nseconds 4\nexpect Time timeScale == 1\n"
                              "key escape\nframes 2\nexpect Time timeScale == 0\n");
    Result r = run("--headless --script '" + script + "'");
    // A false expectation ends the program with status 1, so the status covers both checks in the
    // script.
    EXPECT_EQ(r.status, 0) << r.err;
}

// The start screen's Quit closes the game in a scripted run too: the run ends there, with success,
// and no line after it runs (here one that would fail and one that would print).
TEST_F(ProgramTest, QuitOnTheStartScreenEndsTheScript) {
    std::string script = file("quit.txt",
                              "frames 2\nsetting coins\npress StartMenu/StartScreen/QuitButton\n"
                              "setting coins\nfly away\n");
    Result r = run("--headless --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\n");
    EXPECT_EQ(r.err, "");
}

// The wheel reaches the list under the pointer: three notches down the credits, 120 canvas units each.
TEST_F(ProgramTest, TheWheelScrollsTheCredits) {
    std::string script = file("wheel.txt",
                              "frames 2\npress StartMenu/StartScreen/OptionsButton\npress Canvas/OptionsPanel/CreditsButton\n"
                              "wheel -3 0.5 0.5\nframes 1\nexpect Canvas/CreditsPanel/List ScrollArea.offset == 360\n"
                              "wheel -3 0.5 0.02\nframes 1\nexpect Canvas/CreditsPanel/List ScrollArea.offset == 360\n");
    Result r = run("--headless --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
