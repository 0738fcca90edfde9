#pragma once
#include <algorithm>

namespace bk {

/// What each graphics quality level changes in the drawing (0 fastest, 5 richest).
struct RenderDetail {
    float renderScale;        ///< fraction of the window's pixels the scene is drawn at
    int msaa;                 ///< multisample count of the scene (0: none)
    int maxPointLights;       ///< flames lighting the surroundings
    float detailDensity;      ///< fraction of the terrain's grass and flowers drawn
    float detailDistance;     ///< multiplies the terrain's detail distance
    bool outlines;            ///< enemy outlines drawn
    bool sunGlow;             ///< the sky's glow round the sun
    bool pixelLighting;       ///< light and fog worked out per pixel rather than per vertex
    bool farMeshes;           ///< renderers beyond their far distance draw their far mesh
    float farScale;           ///< multiplies the renderers' far distances
    float particleDistance;   ///< particles farther from the camera are left out (0: none are)
    bool pixelDoubling;       ///< the scene is stretched to the window without filtering
    bool flatFaces;           ///< lit per vertex, each face is filled with one colour

    static RenderDetail forLevel(int level) {
        static constexpr RenderDetail kLevels[6] = {
            {0.5f, 0, 1, 0, 0.5f, false, false, false, true, 0.5f, 110, true, true},
            {0.75f, 0, 2, 0.35f, 0.65f, true, false, false, true, 1, 0, false, false},
            {0.85f, 0, 4, 0.5f, 0.8f, true, true, false, false, 1, 0, false, false},
            {1.0f, 2, 4, 0.7f, 1.0f, true, true, true, false, 1, 0, false, false},
            {1.0f, 4, 8, 0.85f, 1.2f, true, true, true, false, 1, 0, false, false},
            {1.0f, 8, 8, 1.0f, 1.5f, true, true, true, false, 1, 0, false, false},
        };
        return kLevels[std::clamp(level, 0, 5)];
    }
};

}  // namespace bk
