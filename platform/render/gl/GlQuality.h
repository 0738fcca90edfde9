#pragma once
#include <algorithm>

namespace bk {

/// What each graphics quality level changes in the drawing (0 fastest, 5 richest).
///
/// Multisampling and the shading (per pixel, per vertex or flat faces) are the expensive
/// settings: changing them rebuilds the multisampled targets or needs other shader variants, so
/// they follow the quality's expensive level (the level last set applying expensive changes).
/// The rest changes from one frame to the next; a new render scale only re-makes the scene's
/// target at its new size (with the multisampling it already has).
struct RenderDetail {
    float renderScale;        ///< fraction of the window's pixels the scene is drawn at
    int msaa;                 ///< multisample count of the scene (0: none); expensive
    int maxPointLights;       ///< flames lighting the surroundings
    float detailDensity;      ///< fraction of the terrain's grass and flowers drawn
    float detailReach;        ///< grass is drawn up to the terrain's detail distance, at most this far
    bool outlines;            ///< enemy outlines drawn
    bool sunGlow;             ///< the sky's glow round the sun
    bool pixelLighting;       ///< light and fog worked out per pixel rather than per vertex; expensive
    bool farMeshes;           ///< renderers beyond their far distance draw their far mesh
    float farScale;           ///< multiplies the renderers' far distances
    float particleDistance;   ///< particles farther from the camera are left out (0: none are)
    bool pixelDoubling;       ///< the scene is stretched to the window without filtering
    bool flatFaces;           ///< lit per vertex, each face is filled with one colour; expensive

    /// The settings of `level`, with the expensive ones of `expensiveLevel`.
    static RenderDetail forLevel(int level, int expensiveLevel) {
        static constexpr RenderDetail kLevels[6] = {
            {0.5f, 0, 1, 0, 0, false, false, false, true, 0.5f, 110, true, true},
            {0.75f, 0, 2, 0.35f, 120, true, false, false, true, 1, 0, false, false},
            {0.85f, 0, 4, 0.5f, 170, true, true, false, false, 1, 0, false, false},
            {1.0f, 2, 4, 0.7f, 250, true, true, false, false, 1, 0, false, false},
            {1.0f, 4, 6, 0.8f, 320, true, true, true, false, 1, 0, false, false},
            {1.0f, 8, 8, 1.0f, 1e9f, true, true, true, false, 1, 0, false, false},
        };
        RenderDetail d = kLevels[std::clamp(level, 0, 5)];
        const RenderDetail& e = kLevels[std::clamp(expensiveLevel, 0, 5)];
        d.msaa = e.msaa;
        d.pixelLighting = e.pixelLighting;
        d.flatFaces = e.flatFaces;
        return d;
    }
    /// The detail of one level, its expensive settings included.
    static RenderDetail forLevel(int level) { return forLevel(level, level); }
};

}  // namespace bk
