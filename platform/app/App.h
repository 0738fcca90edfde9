#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace bk {

class Engine;

/// What the command line asked for.
struct AppOptions {
    bool headless = false;          ///< --headless: no window, no sound
    bool fullscreen = false;        ///< --fullscreen
    int width = 1280, height = 720; ///< --window WxH
    bool windowGiven = false;       ///< --window was given: headless runs lay the UI out for that size too
    int frames = -1;                ///< --frames N: run N frames then exit (with --screenshot, write it first)
    std::string screenshot;         ///< --screenshot FILE (PNG)
    std::string script;             ///< --script FILE (headless scripted run)
    std::string scriptText;         ///< the commands of the --script file, read before the game starts
    uint64_t seed = 1;              ///< --seed N (a new one for a game a player starts)
    float dt = 1.0f / 60.0f;        ///< --dt SECONDS, the fixed frame time of headless runs
    std::string settingsFile;       ///< --settings FILE; empty: the user's data folder (memory when headless)
    bool debugLog = false;          ///< --debug-log: the game's debug lines go to the terminal too
    bool debugKeys = false;         ///< --debug-keys: the game's debug keys work
    bool autoplay = false;          ///< --autoplay: a bot plays the game through the player's inputs
    std::string debugFilter;        ///< --debug-log WORD: only the debug lines that contain WORD
    bool stats = false;             ///< --stats: the stats overlay is shown from the start (F3 toggles it)
    int quality = -1;               ///< --quality N: graphics level 0 to 5 to start at (-1: the engine's default)
};

/// Builds the game's scene into a fresh engine (after the backend has set up its services).
using SceneBuilder = std::function<void(Engine&)>;

/// Runs the game in a window until it quits; returns the process exit status.
int runDesktop(const AppOptions& options, const SceneBuilder& build);
/// Runs the game headless: a script when one is given, else options.frames frames.
int runHeadless(const AppOptions& options, const SceneBuilder& build);

}  // namespace bk
