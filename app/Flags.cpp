// The bowkeep program's command line: every flag, its checks and the help text.
#include "app/Flags.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "platform/app/App.h"
#include "platform/scene/Time.h"
#include "platform/script/ScriptRunner.h"

namespace bk {

namespace {

/// The shortest headless frame time a run may take, in seconds.
constexpr double kMinDt = 1e-4;

// The limits named here are plain text, separate from the checks in parseFlags. A change to a
// range there, such as quality 0 to 5 or kMinDt, has to be repeated here and in that flag's error
// message.
constexpr const char* kUsage =
    "usage: bowkeep [OPTIONS]\n"
    "\n"
    "Defend the castle: hold a touch (or the mouse button) to draw the bow, lift to shoot;\n"
    "turn the phone (or move the mouse) to aim.\n"
    "\n"
    "options:\n"
    "  --fullscreen          run in a full-screen window\n"
    "  --window WxH          window size in pixels (default 1280x720); with --headless,\n"
    "                        the screen size the UI is laid out for (default 720x1280)\n"
    "  --frames N            run N frames, then exit\n"
    "  --screenshot FILE     with --frames: write the last frame to FILE (PNG) before exiting\n"
    "  --headless            run without a window or sound (needs --script or --frames)\n"
    "  --script FILE         run the commands in FILE (see docs/SCRIPTING.md); in the\n"
    "                        window it can also take screenshots\n"
    "  --seed N              seed of the random source (default: a new one every\n"
    "                        game; 1 with --script or --frames, so such runs repeat)\n"
    "  --dt SECONDS          time of every headless or scripted frame, 0.0001 to 0.1\n"
    "                        (default 1/60)\n"
    "  --settings FILE       keep the stored settings in FILE\n"
    "                        (default $XDG_DATA_HOME/bowkeep/settings.json; memory when headless)\n"
    "  --quality N           graphics quality to start at, 0 (fastest, for a machine\n"
    "                        without a graphics card) to 5 (richest, the default)\n"
    "  --debug-log [WORD]    show the game's debug lines on the terminal; with WORD only\n"
    "                        the lines that contain it\n"
    "  --debug-keys          debug keys: b gives every spawn point a budget of enemies,\n"
    "                        o shows the options panel\n"
    "  --autoplay            a bot plays: it aims, shoots, buys upgrades and starts rounds\n"
    "  --stats               show frames per second, frame time, draws, triangles and the\n"
    "                        quality level in the window's corner (F3 shows and hides it)\n"
    "  --help                show this help and exit\n"
    "  --version             show the version and exit\n";



// Returns Bad so that a check can report and give up in one return statement. The message goes
// through %s, so a percent sign in something the user typed is printed as it stands.
ParsedFlags bad(const std::string& message) {
    std::fprintf(stderr, "bowkeep: %s\nTry 'bowkeep --help' for the options.\n", message.c_str());
    return ParsedFlags::Bad;
}

// Succeeds only if the number uses up the whole text: "12" passes, while "12x", "", " 12" and
// "+12" fail, as does a value too large for T. from_chars leaves out unchanged when it finds no
// number or the number overflows, but "12x" stores 12 before the result is false.
template <class T>
bool wholeNumber(std::string_view s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

// Walks the arguments once from left to right and stops at the first --help, --version or error,
// so later arguments are then not looked at. A repeated flag overwrites its earlier value. Rules
// that join several flags wait until after the loop, which lets the flags come in any order. On
// Bad, o may already hold some of the values.
ParsedFlags parseFlags(int argc, char** argv, AppOptions& o) {
    bool framesGiven = false, seedGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            // Splits at the first equals sign only, so --script=a=b.txt gives the value "a=b.txt".
            if (size_t eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        // Gets the value from either form, --frames=5 or --frames 5. The second form advances i so
        // that the loop does not read the value as a flag. It takes the next argument even if it
        // starts with a dash, so --frames -5 reaches the range check and its message. An inline
        // value may be empty, which each caller has to reject.
        auto takesValue = [&](const char* what) -> bool {
            if (inlineValue) return true;
            if (i + 1 >= argc) return false;
            value = argv[++i];
            (void)what;
            return true;
        };
        auto noValue = [&]() { return !inlineValue; };

        // Has to come before the two branches below, which match on the name alone and would
        // accept --help=x.
        if ((arg == "--help" || arg == "--version") && !noValue()) {
            return bad(arg + " takes no value");
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return ParsedFlags::Exit;
        } else if (arg == "--version") {
            std::printf("bowkeep %s\n", BOWKEEP_VERSION);
            return ParsedFlags::Exit;
        } else if (arg == "--fullscreen" || arg == "--headless" || arg == "--debug-keys" || arg == "--autoplay" ||
                   arg == "--stats") {
            if (!noValue()) return bad(arg + " takes no value");
            if (arg == "--fullscreen") o.fullscreen = true;
            else if (arg == "--headless") o.headless = true;
            else if (arg == "--debug-keys") o.debugKeys = true;
            else if (arg == "--stats") o.stats = true;
            else o.autoplay = true;
        } else if (arg == "--debug-log") {
            // An optional word: only the debug lines that contain it are shown.
            if (!inlineValue && i + 1 < argc && argv[i + 1][0] != '-') value = argv[++i];
            // Only the inline form can be empty by mistake; a plain --debug-log is valid and
            // leaves value empty.
            if (inlineValue && value.empty()) return bad("--debug-log= needs a word after the =");
            o.debugLog = true;
            // Assigned even without a word, so a later plain --debug-log clears the word of an
            // earlier one.
            o.debugFilter = value;
        } else if (arg == "--window") {
            if (!takesValue("WxH")) return bad("--window needs a size such as 1280x720");
            size_t x = value.find('x');
            int w = 0, h = 0;
            // For "1280x720" x is 4, so the parts are "1280" and "720". The npos test must come
            // first, because npos + 1 wraps to 0 and the height would be read from the start of
            // the text. A second x, as in "1280x720x2", fails as trailing text of the height. Both
            // sides may be at most 16384.
            if (x == std::string::npos || !wholeNumber(std::string_view(value).substr(0, x), w) ||
                !wholeNumber(std::string_view(value).substr(x + 1), h) || w < 160 || h < 120 || w > 16384 || h > 16384)
                return bad("--window wants WIDTHxHEIGHT in pixels (at least 160x120), not '" + value + "'");
            // Stored only once both numbers have passed, so a bad size never leaves half of itself
            // in o.
            o.width = w;
            o.height = h;
            o.windowGiven = true;
        } else if (arg == "--frames") {
            if (!takesValue("N")) return bad("--frames needs a number of frames");
            if (!wholeNumber(value, o.frames) || o.frames < 1)
                return bad("--frames wants a whole number of 1 or more, not '" + value + "'");
            // Remembered apart from o.frames for the checks after the loop and for the choice of
            // seed.
            framesGiven = true;
        } else if (arg == "--seed") {
            if (!takesValue("N")) return bad("--seed needs a number");
            if (!wholeNumber(value, o.seed)) return bad("--seed wants a whole number of 0 or more, not '" + value + "'");
            seedGiven = true;
        } else if (arg == "--quality") {
            if (!takesValue("N")) return bad("--quality needs a level from 0 to 5");
            if (!wholeNumber(value, o.quality) || o.quality < 0 || o.quality > 5)
                return bad("--quality wants a level from 0 (fastest) to 5 (richest), not '" + value + "'");
        } else if (arg == "--dt") {
            if (!takesValue("SECONDS")) return bad("--dt needs a time in seconds");
            char* end = nullptr;
            // strtod sets end to where it stopped, so comparing it with the end of the text
            // rejects "0.01s". It also reads "nan", which isfinite has to catch: every comparison
            // with NaN is false, so the two range tests would let it through.
            double dt = std::strtod(value.c_str(), &end);
            // The engine never takes a frame longer than kMaxDeltaTime, so a longer step would run
            // less game time than `seconds` asks for; one far below a millisecond stands time still.
            if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(dt) || dt < kMinDt ||
                dt > Time::kMaxDeltaTime)
                return bad("--dt wants a time from 0.0001 to 0.1 seconds, not '" + value + "'");
            o.dt = static_cast<float>(dt);
        } else if (arg == "--screenshot" || arg == "--script" || arg == "--settings") {
            // The empty test catches --script= and an empty quoted argument. For --script it
            // matters further on, because an empty o.script means that no script was given.
            if (!takesValue("FILE") || value.empty()) return bad(arg + " needs a file name");
            if (arg == "--screenshot") o.screenshot = value;
            else if (arg == "--script") o.script = value;
            else o.settingsFile = value;
        } else if (arg.rfind("-", 0) == 0) {
            return bad("unknown option '" + arg + "'");
        } else {
            return bad("unexpected argument '" + arg + "'");
        }
    }
    // Either flag will do, and framesGiven is known only now that all the arguments have been
    // read.
    if (o.headless && o.script.empty() && !framesGiven) return bad("--headless needs --script FILE or --frames N");
    if (o.headless && !o.screenshot.empty()) return bad("--screenshot needs a window; drop --headless");
    if (!o.screenshot.empty() && !framesGiven) return bad("--screenshot needs --frames N");
    // A game a player starts gets rounds, chests and wheel spins of its own; a scripted or
    // counted run keeps the fixed seed so it prints and draws the same every time.
    if (!seedGiven && o.script.empty() && !framesGiven) {
        std::random_device device;
        // Joins two 32-bit draws into one 64-bit seed. The first is widened before the shift,
        // since shifting a 32-bit value by 32 is undefined.
        o.seed = (uint64_t{device()} << 32) | device();
    }
    return ParsedFlags::Run;
}

// Runs after parseFlags has filled o.script, and does nothing when that is empty.
ParsedFlags readScriptFile(AppOptions& o) {
    if (o.script.empty()) return ParsedFlags::Run;
    // An empty string from read means success; otherwise it is the reason, which goes into the
    // message.
    if (std::string why = ScriptRunner::read(o.script, o.scriptText); !why.empty())
        return bad("cannot read the script " + o.script + ": " + why);
    return ParsedFlags::Run;
}

}  // namespace bk
