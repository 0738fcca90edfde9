#include "platform/render/gl/GlProgram.h"

namespace bk::shaders {

// Flat-shaded meshes drawn instanced: sun, sky ambient, point lights (flames), distance fog,
// scrolling water and an outline pass that pushes the surface out along its normal in screen
// space. kLitShared is put before both stages, after the lines defining what the program draws:
// MODE (0 lit, 1 unlit, 2 outline) and LIGHTS (how many point lights it can take; unlit and
// outlines take none), so that the software renderers do no work for a case the draw does not have
// (a loop over the most lights stopping at the frame's count instead made the frame with 200
// enemies a third slower in a software renderer). Built with PER_PIXEL the light and fog are
// worked out for every pixel (and water shines); without it the vertex works out its finished
// colour, blended across the face, which on flat-shaded faces differs only in how the flames' light
// falls off across a large face. With FLAT as well, each face is filled with one
// vertex's colour: the flames' light and the fog no longer change across a face, and a software
// renderer is spared most of its work per triangle and per pixel.
const char* kLitShared = R"(
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCamPos;
uniform vec2 uFog;
uniform vec3 uFogColor;
#if LIGHTS > 0
uniform int uLightCount;
uniform vec4 uLightPos[LIGHTS];
uniform vec3 uLightColor[LIGHTS];
#endif
vec3 lightAt(vec3 n, vec3 world) {
    float sun = max(dot(n, uSunDir), 0.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * sun;
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 d = uLightPos[i].xyz - world;
        float l = length(d);
        float att = i < uLightCount ? clamp(1.0 - l / uLightPos[i].w, 0.0, 1.0) : 0.0;
        light += uLightColor[i] * att * att * (0.35 + 0.65 * max(dot(n, d / max(l, 1e-4)), 0.0));
    }
#endif
    return light;
}
float fogAt(vec3 world) {
    return clamp((length(world - uCamPos) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
}
)";

const char* kLitVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec4 aColor;
in vec4 iModel0;
in vec4 iModel1;
in vec4 iModel2;
in vec4 iModel3;
in vec3 iNormal0;
in vec3 iNormal1;
in vec3 iNormal2;
in vec4 iTint;
in vec4 iOutlineColor;
in float iOutline;
uniform mat4 uViewProj;
#ifdef PER_PIXEL
out vec4 vColor;
out vec3 vNormal;
out vec3 vWorld;
#elif defined(FLAT)
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vec4 clip = uViewProj * w;
#if MODE == 1
    vColor = aColor * iTint;
#else
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
#if MODE == 2
    vColor = iOutlineColor;
    vec2 d = (uViewProj * vec4(n, 0.0)).xy;
    float l = length(d);
    if (l > 1e-5) clip.xy += d / l * 1.2 * iOutline * clip.w;
#else
    vColor = aColor * iTint;
#endif
#endif
#ifdef PER_PIXEL
    vWorld = w.xyz;
#if MODE == 1
    vNormal = vec3(0.0, 1.0, 0.0);
#else
    vNormal = n;
#endif
#else
#if MODE == 0
    vColor.rgb *= lightAt(n, w.xyz);
#endif
#if MODE != 1
    vColor.rgb = mix(vColor.rgb, uFogColor, fogAt(w.xyz));
#endif
#endif
    gl_Position = clip;
}
)";

const char* kLitFragment = R"(
#ifdef PER_PIXEL
in vec4 vColor;
in vec3 vNormal;
in vec3 vWorld;
uniform int uWater;
uniform sampler2D uTex;
uniform vec2 uTexOffset;
#elif defined(FLAT)
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
out vec4 fragColor;
void main() {
#ifdef PER_PIXEL
#if MODE == 1
    float fog = 0.0;
#else
    float fog = fogAt(vWorld);
#endif
    vec4 base = vColor;
    if (uWater == 1) base.rgb *= texture(uTex, vWorld.xz * 0.015 + uTexOffset).rgb * 1.6;
    vec3 col = base.rgb;
    if (MODE == 0) {
        vec3 n = normalize(vNormal);
        col *= lightAt(n, vWorld);
        if (uWater == 1) {
            vec3 v = normalize(uCamPos - vWorld);
            vec3 h = normalize(v + uSunDir);
            col += uSunColor * pow(max(dot(n, h), 0.0), 60.0) * 0.6;
        }
    }
    fragColor = vec4(mix(col, uFogColor, fog), base.a);
#else
    fragColor = vColor;
#endif
}
)";

// The gradient sky on a full-screen triangle at the far plane (drawn after the opaque meshes); built
// with GLOW 1 it has a soft glow round the sun. The view direction is linear across the screen, so
// the corners carry it (without perspective correction: the triangle is flat on the screen) and
// each pixel only normalises it (a software renderer's cheapest way).
const char* kSkyVertex = R"(
in vec2 aPos;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
SCREEN out vec3 vDir;
void main() {
    vDir = uForward + aPos.x * uRight + aPos.y * uUp;
    gl_Position = vec4(aPos, 1.0, 1.0);   // behind everything: only where nothing was drawn
}
)";

const char* kSkyFragment = R"(
SCREEN in vec3 vDir;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDir);
    vec3 col;
#if GLOW
    if (d.y >= 0.0) col = mix(uHorizon, uZenith, pow(d.y, 0.55));
    else col = mix(uHorizon, uBelow, clamp(-d.y * 4.0, 0.0, 1.0));
    float s = max(dot(d, uSunDir), 0.0);
    col += uSunColor * (pow(s, 400.0) * 0.9 + pow(s, 12.0) * 0.18);
#else
    // The fast levels: nearly the same curve, without the powers a software renderer pays for.
    if (d.y >= 0.0) col = mix(uHorizon, uZenith, sqrt(d.y));
    else col = mix(uHorizon, uBelow, clamp(-d.y * 4.0, 0.0, 1.0));
#endif
    fragColor = vec4(col, 1.0);
}
)";

// Camera-facing particles and trails: a texture tinted by a per-vertex colour.
const char* kSpriteVertex = R"(
in vec3 aPos;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
}
)";

// The UI: rounded rectangles, icons from the atlas and glyphs from a font atlas, in pixels (flat on
// the screen, so its coordinates need no perspective correction).
const char* kUiVertex = R"(
in vec2 aPos;
in vec2 aUv;
uniform vec2 uScreen;
uniform vec4 uRect;
uniform vec4 uUv;
SCREEN out vec2 vUv;
SCREEN out vec2 vLocal;
void main() {
    vec2 p = uRect.xy + aPos * uRect.zw;
    vLocal = aPos * uRect.zw;
    vUv = uUv.xy + aUv * (uUv.zw - uUv.xy);
    gl_Position = vec4(p.x / uScreen.x * 2.0 - 1.0, 1.0 - p.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
SCREEN in vec2 vUv;
SCREEN in vec2 vLocal;
uniform int uMode;
uniform vec4 uColor;
uniform vec4 uRect;
uniform float uRadius;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    // One sample for both textured modes: a software renderer runs every branch's texture lookups.
    vec4 tex = texture(uTex, vUv);
    if (uMode == 1) {
        fragColor = vec4(uColor.rgb, uColor.a * tex.r);
        return;
    }
    if (uMode == 2) {
        fragColor = tex * uColor;
        return;
    }
    vec2 half_ = uRect.zw * 0.5;
    vec2 q = abs(vLocal - half_) - half_ + vec2(uRadius);
    float sdf = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    fragColor = vec4(uColor.rgb, uColor.a * clamp(0.5 - sdf, 0.0, 1.0));
}
)";

}  // namespace bk::shaders
