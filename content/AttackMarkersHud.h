#pragma once

namespace bk {
class Scene;
struct CastleRefs;

/// The play screen's markers at the screen's edge for hits on wall sections and the tower out of
/// view, and the one towards the most urgent enemy out of view.
void buildAttackMarkers(Scene& scene, CastleRefs& refs);

}  // namespace bk
