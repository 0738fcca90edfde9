// The bowkeep page's program: the game's scene on the web backend. The page's address may carry
// ?quality=N (0 to 5, as --quality), ?seed=N and ?debug (the game's debug lines on the console).
#include <emscripten.h>

#include <cstdlib>

#include "content/CastleScene.h"
#include "platform/app/Web.h"

int main() {
    // The assets are packed into bowkeep.data and appear in the file system under /assets.
    setenv("BOWKEEP_ASSETS", "/assets", 1);
    bk::AppOptions options;
    // The page reads its address into Module.bowkeepOptions (checked values only).
    options.quality = EM_ASM_INT({ return Module.bowkeepOptions.quality; });
    options.seed = static_cast<uint64_t>(EM_ASM_DOUBLE({ return Module.bowkeepOptions.seed; }));
    options.debugLog = EM_ASM_INT({ return Module.bowkeepOptions.debug ? 1 : 0; }) != 0;
    options.stats = EM_ASM_INT({ return Module.bowkeepOptions.stats ? 1 : 0; }) != 0;
    bk::runWeb(options, [](bk::Engine& e) { bk::buildCastleScene(e); });
    return 0;
}
