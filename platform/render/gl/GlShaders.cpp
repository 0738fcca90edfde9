#include "platform/render/gl/GlProgram.h"

namespace bk::shaders {

// Flat-shaded meshes: sun, sky ambient, point lights (flames), distance fog, scrolling water and
// an outline pass that pushes the surface out along its normal in screen space.
const char* kLitVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform mat4 uViewProj;
uniform float uOutline;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(uNormalMat * aNormal);
    vWorld = w.xyz;
    vNormal = n;
    vColor = aColor;
    vec4 clip = uViewProj * w;
    if (uOutline > 0.0) {
        vec2 d = (uViewProj * vec4(n, 0.0)).xy;
        float l = length(d);
        if (l > 1e-5) clip.xy += d / l * 1.2 * uOutline * clip.w;
    }
    gl_Position = clip;
}
)";

const char* kLitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
uniform vec4 uTint;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform vec3 uCamPos;
uniform int uLightCount;
uniform vec4 uLightPos[8];
uniform vec3 uLightColor[8];
uniform int uMode;
uniform int uWater;
uniform sampler2D uTex;
uniform vec2 uTexOffset;
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main() {
    float dist = length(vWorld - uCamPos);
    float fog = clamp((dist - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    if (uMode == 2) {
        fragColor = vec4(mix(uOutlineColor.rgb, uFogColor, fog), uOutlineColor.a);
        return;
    }
    vec4 base = vColor * uTint;
    if (uWater == 1) {
        vec3 t = texture(uTex, vWorld.xz * 0.015 + uTexOffset).rgb;
        base.rgb *= t * 1.6;
    }
    if (uMode == 1) {
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uSunDir), 0.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * sun;
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        vec3 d = uLightPos[i].xyz - vWorld;
        float l = length(d);
        float att = clamp(1.0 - l / uLightPos[i].w, 0.0, 1.0);
        light += uLightColor[i] * att * att * (0.35 + 0.65 * max(dot(n, d / max(l, 1e-4)), 0.0));
    }
    vec3 col = base.rgb * light;
    if (uWater == 1) {
        vec3 v = normalize(uCamPos - vWorld);
        vec3 h = normalize(v + uSunDir);
        col += uSunColor * pow(max(dot(n, h), 0.0), 60.0) * 0.6;
    }
    fragColor = vec4(mix(col, uFogColor, fog), base.a);
}
)";

// The gradient sky on a full-screen triangle, with a soft glow round the sun.
const char* kSkyVertex = R"(
in vec2 aPos;
out vec2 vNdc;
void main() {
    vNdc = aPos;
    gl_Position = vec4(aPos, 0.9999, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec2 vNdc;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(uForward + vNdc.x * uRight + vNdc.y * uUp);
    vec3 col;
    if (d.y >= 0.0) col = mix(uHorizon, uZenith, pow(d.y, 0.55));
    else col = mix(uHorizon, uBelow, clamp(-d.y * 4.0, 0.0, 1.0));
    float s = max(dot(d, uSunDir), 0.0);
    col += uSunColor * (pow(s, 400.0) * 0.9 + pow(s, 12.0) * 0.18);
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

// The UI: rounded rectangles, icons from the atlas and glyphs from a font atlas, in pixels.
const char* kUiVertex = R"(
in vec2 aPos;
in vec2 aUv;
uniform vec2 uScreen;
uniform vec4 uRect;
uniform vec4 uUv;
out vec2 vUv;
out vec2 vLocal;
void main() {
    vec2 p = uRect.xy + aPos * uRect.zw;
    vLocal = aPos * uRect.zw;
    vUv = uUv.xy + aUv * (uUv.zw - uUv.xy);
    gl_Position = vec4(p.x / uScreen.x * 2.0 - 1.0, 1.0 - p.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
in vec2 vUv;
in vec2 vLocal;
uniform int uMode;
uniform vec4 uColor;
uniform vec4 uRect;
uniform float uRadius;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        fragColor = vec4(uColor.rgb, uColor.a * texture(uTex, vUv).r);
        return;
    }
    if (uMode == 2) {
        fragColor = texture(uTex, vUv) * uColor;
        return;
    }
    vec2 half_ = uRect.zw * 0.5;
    vec2 q = abs(vLocal - half_) - half_ + vec2(uRadius);
    float sdf = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    fragColor = vec4(uColor.rgb, uColor.a * clamp(0.5 - sdf, 0.0, 1.0));
}
)";

}  // namespace bk::shaders
