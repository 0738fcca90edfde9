#pragma once

namespace bk {

/// What the renderer handed to the driver for the last frame it drew: scripts print it
/// (`print Graphics drawCalls`) and the stats overlay shows it. Headless runs draw nothing.
struct RenderStats {
    int drawCalls = 0;         ///< draws (each instanced draw counts once)
    long long triangles = 0;   ///< triangles of those draws, every instance counted
};

}  // namespace bk
