// The cost of one frame of the castle scene drawn at 1280x720 (Xvfb or SDL's offscreen driver):
// scene update, drawing with OpenGL and the buffer swap, with no enemies and with 200 enemies of
// every kind in view in front of the tower, at each of the six quality levels, at the three lowest
// with the expensive settings of Medium or Ultra kept (where the frame-rate watchdog leaves a
// machine that started with them), and of the start screen at every level. Besides the time it
// reports the engine frame and the swap apart, the CPU time of the main and the rasteriser
// threads, and the last frame's draws and triangles. BK_BENCH_SHOT=PREFIX writes the first measured frame of each run as a binary PPM image
// (PREFIX-<enemies>-<level>.ppm) to look at what was measured.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "content/CastleScene.h"
#include "content/EnemyTemplates.h"
#include "content/FlowScreens.h"
#include "game/enemies/Navigate.h"
#include "game/enemies/ShieldKnightGetWall.h"
#include "platform/ads/OfflineAds.h"
#include "platform/app/DesktopPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/app/DesktopWindow.h"
#include "platform/input/Input.h"
#include "platform/input/sdl/VirtualGyro.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"

namespace {

using namespace bk;

/// Enemies of every kind (mostly foot soldiers, as the rounds send them) spread 60 to 150 units
/// out in front of the tower, where the main camera looks (+z), attacking the wall before them.
void addEnemies(Engine& engine, int n) {
    Scene& scene = engine.scene();
    GameObject* spawn = scene.find("SpawnU");
    GameObject* wall = scene.find("WallU");
    const Template kinds[] = {vilagerTemplate(), knightTemplate(), shieldKnightWholeTemplate(), vilagerTemplate(),
                              knightTemplate(),  horseTemplate(),  catapultTemplate(),         dragonTemplate()};
    for (int i = 0; i < n; ++i) {
        float z = 60 + 90 * static_cast<float>((i * 53) % n) / static_cast<float>(n);
        float x = (static_cast<float>((i * 37) % 101) / 100.0f - 0.5f) * z * 1.1f;
        GameObject* e = scene.instantiate(kinds[i % 8], {x, 0, z}, Quaternion::euler(0, 180, 0), spawn);
        if (!e || !wall) continue;
        if (auto* g = e->getComponent<ShieldKnightGetWall>()) g->GetWall(wall);
        else if (auto* nav = e->getComponent<Navigate>()) nav->GetWall(wall);
    }
}

/// CPU seconds this process's threads have run so far: the calling thread's, and the rest's
/// (the software renderer's rasteriser threads), read from /proc where it exists.
struct ThreadTimes {
    double self = 0, others = 0;
};
ThreadTimes threadTimes() {
    ThreadTimes t;
    const std::string self = std::to_string(static_cast<long>(syscall(SYS_gettid)));
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (!(in >> ns)) continue;
        (task.path().filename() == self ? t.self : t.others) += ns * 1e-9;
    }
    return t;
}

void BM_CastleFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    {
        DesktopWindow window;
        std::string error;
        if (!window.open(1280, 720, false, &error)) {
            state.SkipWithError(error.c_str());
        } else {
            SDL_GL_SetSwapInterval(0);
            Engine engine(1);
            MemorySettings settings;
            OfflineAds ads;
            engine.setSettings(&settings);
            engine.setAds(&ads);
            installPhysics(engine, makeBulletWorld());
            GlRenderer renderer;
            AlAudio audio(engine.log());   // not opened: silent
            if (!renderer.init(engine.log(), &error)) state.SkipWithError(error.c_str());
            DesktopPresenter presenter(renderer, audio);
            int w = 0, h = 0;
            window.drawableSize(w, h);
            presenter.setSize(w, h);
            engine.input().screen().width = w;
            engine.input().screen().height = h;
            engine.setPresenter(&presenter);
            const int level = static_cast<int>(state.range(0)), enemies = static_cast<int>(state.range(1));
            // A third argument: the level whose expensive settings stay (the watchdog's steps down).
            const int expensive = state.range(2) >= 0 ? static_cast<int>(state.range(2)) : level;
            buildCastleScene(engine);
            // A fourth argument of 1: the start screen as it shows at launch, its camera circling
            // high above the castle and the start menu over it; else on the tower, no round, only
            // these enemies.
            const bool startScreen = state.range(3) == 1;
            if (!startScreen) handOverToTheTower(engine.scene(), false);
            engine.services().quality.setLevel(expensive);
            engine.services().quality.setLevel(level, false);
            addEnemies(engine, enemies);
            VirtualGyroscope gyro;   // level along +z, tilted down onto the field
            gyro.turn(0, -18, 0);
            gyro.applyTo(engine.input().gyro());
            for (int i = 0; i < 90; ++i) engine.frame(1.0f / 60.0f), window.swap();   // grown in and settled
            if (const char* shot = std::getenv("BK_BENCH_SHOT")) {
                engine.frame(1.0f / 60.0f);
                std::string file = std::string(shot) + "-" + std::to_string(enemies) + "-" + std::to_string(level) +
                                   (expensive != level ? "-e" + std::to_string(expensive) : "") +
                                   (startScreen ? "-start" : "") + ".ppm";
                std::vector<unsigned char> rgb = renderer.readPixels(w, h);
                if (FILE* f = std::fopen(file.c_str(), "wb")) {
                    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
                    std::fwrite(rgb.data(), 1, rgb.size(), f);
                    std::fclose(f);
                }
                window.swap();
            }
            // The frame up to the last draw call, and the swap that waits for the rasteriser.
            double frameSeconds = 0, swapSeconds = 0;
            const ThreadTimes before = threadTimes();
            // Under valgrind --tool=callgrind --instr-atstart=no only the measured frames are
            // counted (the rasteriser threads' work included).
            CALLGRIND_START_INSTRUMENTATION;
            for (auto _ : state) {
                auto t0 = std::chrono::steady_clock::now();
                engine.frame(1.0f / 60.0f);
                auto t1 = std::chrono::steady_clock::now();
                window.swap();
                auto t2 = std::chrono::steady_clock::now();
                frameSeconds += std::chrono::duration<double>(t1 - t0).count();
                swapSeconds += std::chrono::duration<double>(t2 - t1).count();
            }
            CALLGRIND_STOP_INSTRUMENTATION;
            state.counters["enemies"] = enemies;
            state.counters["draw_calls"] = renderer.lastFrame().drawCalls;
            state.counters["triangles"] = static_cast<double>(renderer.lastFrame().triangles);
            const double n = static_cast<double>(state.iterations());
            state.counters["frame_ms"] = n > 0 ? frameSeconds * 1000 / n : 0;
            state.counters["swap_ms"] = n > 0 ? swapSeconds * 1000 / n : 0;
            // Work, not waiting: the main thread's and the rasteriser threads' CPU time a frame.
            const ThreadTimes after = threadTimes();
            state.counters["main_cpu_ms"] = n > 0 ? (after.self - before.self) * 1000 / n : 0;
            state.counters["raster_cpu_ms"] = n > 0 ? (after.others - before.others) * 1000 / n : 0;
            engine.setPresenter(nullptr);
        }
    }
    SDL_Quit();
}
BENCHMARK(BM_CastleFrame)
    ->ArgNames({"quality", "enemies", "expensive", "start"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 200}, {-1}, {0}})
    ->ArgsProduct({{0, 1, 2}, {0}, {2, 5}, {0}})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 200}, {-1}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
