#include <cstdio>

#include "content/CastleScene.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    bk::AppOptions options;
    options.headless = true;
    options.frames = 1;
    return bk::runHeadless(options, [](bk::Engine& e) { bk::buildCastleScene(e); });
}
