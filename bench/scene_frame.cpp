// The cost of one frame of the castle scene drawn at 1280x720 (Xvfb or SDL's offscreen driver):
// scene update, drawing with OpenGL and the buffer swap.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/CastleScene.h"
#include "platform/ads/AdService.h"
#include "platform/app/DesktopPresenter.h"
#include "platform/app/DesktopWindow.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Settings.h"

namespace {

void BM_CastleFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    {
        bk::DesktopWindow window;
        std::string error;
        if (!window.open(1280, 720, false, &error)) {
            state.SkipWithError(error.c_str());
        } else {
            SDL_GL_SetSwapInterval(0);
            bk::Engine engine(1);
            bk::MemorySettings settings;
            bk::OfflineAds ads;
            engine.setSettings(&settings);
            engine.setAds(&ads);
            bk::installPhysics(engine, bk::makeBulletWorld());
            bk::GlRenderer renderer;
            bk::AlAudio audio(engine.log());   // not opened: silent
            if (!renderer.init(engine.log(), &error)) state.SkipWithError(error.c_str());
            bk::DesktopPresenter presenter(renderer, audio);
            int w = 0, h = 0;
            window.drawableSize(w, h);
            presenter.setSize(w, h);
            engine.input().screen().width = w;
            engine.input().screen().height = h;
            engine.setPresenter(&presenter);
            engine.services().quality.setLevel(static_cast<int>(state.range(0)));
            bk::buildCastleScene(engine);
            for (int i = 0; i < 10; ++i) engine.frame(1.0f / 60.0f), window.swap();
            for (auto _ : state) {
                engine.frame(1.0f / 60.0f);
                window.swap();
            }
            engine.setPresenter(nullptr);
        }
    }
    SDL_Quit();
}
BENCHMARK(BM_CastleFrame)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
