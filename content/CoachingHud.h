#pragma once

namespace bk {
class Scene;
struct CastleRefs;

/// The first game's hints on the play screen, above the crosshair.
void buildCoaching(Scene& scene, CastleRefs& refs);

}  // namespace bk
