#include "platform/render/gl/GlScene.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"

namespace bk {

namespace {
// The look of the world: a clear blue sky fading to a pale horizon, warm sun, cool sky ambient.
constexpr Vector3 kZenith{0.22f, 0.46f, 0.84f}, kHorizon{0.74f, 0.85f, 0.95f}, kBelow{0.58f, 0.66f, 0.70f};
constexpr Vector3 kSkyAmbient{0.50f, 0.56f, 0.66f}, kGroundAmbient{0.34f, 0.31f, 0.26f};
constexpr Vector3 kFog{0.72f, 0.83f, 0.93f};
constexpr float kFogStart = 140, kFogEnd = 950;

void uniform3(GLint l, Vector3 v) { gl.Uniform3f(l, v.x, v.y, v.z); }

bool onLayer(const GameObject& g, unsigned mask) { return (mask >> (g.layer & 31)) & 1u; }

float maxScale(const Mat4& m) {
    float sx = Vector3{m.at(0, 0), m.at(1, 0), m.at(2, 0)}.magnitude();
    float sy = Vector3{m.at(0, 1), m.at(1, 1), m.at(2, 1)}.magnitude();
    float sz = Vector3{m.at(0, 2), m.at(1, 2), m.at(2, 2)}.magnitude();
    return std::max({sx, sy, sz});
}
}  // namespace

GlSceneRenderer::~GlSceneRenderer() {
    if (!gl.DeleteBuffers) return;
    gl.DeleteBuffers(1, &skyVbo_);
    gl.DeleteBuffers(1, &spriteVbo_);
    gl.DeleteVertexArrays(1, &skyVao_);
    gl.DeleteVertexArrays(1, &spriteVao_);
}

bool GlSceneRenderer::init(std::string* error) {
    if (!lit_.build(shaders::kLitVertex, shaders::kLitFragment, {"aPos", "aNormal", "aColor"}, error)) return false;
    if (!sky_.build(shaders::kSkyVertex, shaders::kSkyFragment, {"aPos"}, error)) return false;
    if (!sprite_.build(shaders::kSpriteVertex, shaders::kSpriteFragment, {"aPos", "aUv", "aColor"}, error)) return false;
    textures_.create();

    const float tri[6] = {-1, -1, 3, -1, -1, 3};
    gl.GenVertexArrays(1, &skyVao_);
    gl.BindVertexArray(skyVao_);
    gl.GenBuffers(1, &skyVbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    gl.BufferData(GL_ARRAY_BUFFER, sizeof tri, tri, GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);

    gl.GenVertexArrays(1, &spriteVao_);
    gl.BindVertexArray(spriteVao_);
    gl.GenBuffers(1, &spriteVbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const GLsizei stride = 9 * sizeof(float);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    gl.BindVertexArray(0);
    return true;
}

void GlSceneRenderer::draw(const Scene& scene, const Camera& camera, int w, int h, const RenderDetail& detail) {
    const Transform& ct = camera.transform();
    View v;
    Quaternion q = ct.rotation();
    v.eye = ct.position();
    v.right = q * Vector3::right();
    v.up = q * Vector3::up();
    v.forward = q * Vector3::forward();
    v.aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
    v.tanY = std::tan(camera.fieldOfView * 3.14159265f / 360.0f);
    v.viewProj = Mat4::perspective(camera.fieldOfView, v.aspect, camera.nearClip, camera.farClip) * Mat4::view(v.eye, q);

    // The sun: the first active directional light, shining along its forward.
    sunDir_ = {0.4f, 0.75f, -0.5f};
    sunColor_ = {1, 0.95f, 0.85f};
    for (GameObject* g : scene.objects()) {
        const Light* l = g->getComponent<Light>();
        if (l && l->type == LightType::Directional && l->isActiveAndEnabled()) {
            sunDir_ = -(g->transform().forward());
            sunColor_ = Vector3{l->color.r, l->color.g, l->color.b} * l->intensity;
            break;
        }
    }
    sunDir_ = sunDir_.normalized();

    gl.Viewport(0, 0, w, h);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_TRUE);
    if (camera.clear == CameraClear::Sky) {
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawSky(v, detail);
    } else {
        gl.Clear(GL_DEPTH_BUFFER_BIT);
    }

    std::vector<Item> opaque, transparent;
    for (GameObject* g : scene.objects()) {
        if (!onLayer(*g, camera.cullingMask)) continue;
        const MeshRenderer* r = g->getComponent<MeshRenderer>();
        if (!r || !r->visible || !r->mesh || r->materials.empty() || !r->isActiveAndEnabled()) continue;
        Mat4 model = worldMatrix(g->transform());
        const Mesh& m = *r->mesh;
        Vector3 c = model.transformPoint((m.boundsMin + m.boundsMax) * 0.5f);
        float radius = (m.boundsMax - m.boundsMin).magnitude() * 0.5f * maxScale(model);
        float along = Vector3::dot(c - v.eye, v.forward);
        if (along < -radius || along > camera.farClip + radius) continue;
        float dist = Vector3::distance(c, v.eye);
        (r->materials[0].transparent ? transparent : opaque).push_back({r, model, dist});
    }

    lit_.use();
    setLitFrame(v, scene, detail);
    gl.Enable(GL_CULL_FACE);
    gl.FrontFace(GL_CW);  // our meshes face where cross(b − a, c − a) points; seen through a left-handed view
    gl.CullFace(GL_BACK);
    gl.Disable(GL_BLEND);
    for (const Item& it : opaque) drawMesh(it.renderer->mesh, it.model, it.renderer->materials[0], it.renderer->materials[0].unlit ? 1 : 0);

    // Outlines: the back faces pushed out along their normals.
    if (detail.outlines) {
        gl.CullFace(GL_FRONT);
        for (const Item& it : opaque) {
            const Material& m = it.renderer->materials[0];
            if (m.getFloat("_Outline") > 0 && m.getColor("_OutlineColor").a > 0) drawMesh(it.renderer->mesh, it.model, m, 2);
        }
        gl.CullFace(GL_BACK);
    }
    drawDetail(scene, v, detail, camera.cullingMask);

    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.DepthMask(GL_FALSE);
    lit_.use();
    for (const Item& it : transparent) drawMesh(it.renderer->mesh, it.model, it.renderer->materials[0], it.renderer->materials[0].unlit ? 1 : 0);
    gl.Disable(GL_CULL_FACE);
    drawSprites(scene, v, camera.cullingMask);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
}

void GlSceneRenderer::setLitFrame(const View& v, const Scene& scene, const RenderDetail& detail) {
    gl.UniformMatrix4fv(lit_.loc("uViewProj"), 1, GL_FALSE, v.viewProj.m);
    uniform3(lit_.loc("uSunDir"), sunDir_);
    uniform3(lit_.loc("uSunColor"), sunColor_ * 0.78f);
    uniform3(lit_.loc("uSkyAmbient"), kSkyAmbient);
    uniform3(lit_.loc("uGroundAmbient"), kGroundAmbient);
    uniform3(lit_.loc("uFogColor"), kFog);
    gl.Uniform2f(lit_.loc("uFog"), kFogStart, kFogEnd);
    uniform3(lit_.loc("uCamPos"), v.eye);
    gl.Uniform1i(lit_.loc("uTex"), 0);

    // The nearest point lights (flames).
    struct Pl {
        Vector3 pos;
        float range, dist;
        Vector3 color;
    };
    std::vector<Pl> lights;
    for (GameObject* g : scene.objects()) {
        const Light* l = g->getComponent<Light>();
        if (!l || l->type != LightType::Point || !l->isActiveAndEnabled() || l->intensity <= 0) continue;
        Vector3 p = g->transform().position();
        lights.push_back({p, l->range, Vector3::distance(p, v.eye), Vector3{l->color.r, l->color.g, l->color.b} * l->intensity});
    }
    std::sort(lights.begin(), lights.end(), [](const Pl& a, const Pl& b) { return a.dist < b.dist; });
    int n = std::min(static_cast<int>(lights.size()), std::min(detail.maxPointLights, 8));
    float pos[32] = {}, col[24] = {};
    for (int i = 0; i < n; ++i) {
        const Pl& l = lights[static_cast<size_t>(i)];
        pos[i * 4] = l.pos.x, pos[i * 4 + 1] = l.pos.y, pos[i * 4 + 2] = l.pos.z, pos[i * 4 + 3] = std::max(l.range, 0.01f);
        col[i * 3] = l.color.x, col[i * 3 + 1] = l.color.y, col[i * 3 + 2] = l.color.z;
    }
    gl.Uniform1i(lit_.loc("uLightCount"), n);
    gl.Uniform4fv(lit_.loc("uLightPos"), 8, pos);
    gl.Uniform3fv(lit_.loc("uLightColor"), 8, col);
}

void GlSceneRenderer::drawSky(const View& v, const RenderDetail& detail) {
    sky_.use();
    uniform3(sky_.loc("uRight"), v.right * (v.tanY * v.aspect));
    uniform3(sky_.loc("uUp"), v.up * v.tanY);
    uniform3(sky_.loc("uForward"), v.forward);
    uniform3(sky_.loc("uZenith"), kZenith);
    uniform3(sky_.loc("uHorizon"), kHorizon);
    uniform3(sky_.loc("uBelow"), kBelow);
    uniform3(sky_.loc("uSunDir"), sunDir_);
    uniform3(sky_.loc("uSunColor"), detail.sunGlow ? sunColor_ : Vector3{});
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.BindVertexArray(skyVao_);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.DepthMask(GL_TRUE);
}

void GlSceneRenderer::drawMesh(const MeshPtr& mesh, const Mat4& model, const Material& m, int mode) {
    const GlMeshCache::Gpu& g = meshes_.get(mesh);
    if (g.count == 0) return;
    float nm[9];
    model.normalMatrix(nm);
    gl.UniformMatrix4fv(lit_.loc("uModel"), 1, GL_FALSE, model.m);
    gl.UniformMatrix3fv(lit_.loc("uNormalMat"), 1, GL_FALSE, nm);
    gl.Uniform4f(lit_.loc("uTint"), m.color.r, m.color.g, m.color.b, m.color.a);
    gl.Uniform1i(lit_.loc("uMode"), mode);
    gl.Uniform1f(lit_.loc("uOutline"), mode == 2 ? m.getFloat("_Outline") : 0.0f);
    if (mode == 2) {
        Color oc = m.getColor("_OutlineColor");
        gl.Uniform4f(lit_.loc("uOutlineColor"), oc.r, oc.g, oc.b, oc.a);
    }
    bool water = mode != 2 && m.texture == "water";
    gl.Uniform1i(lit_.loc("uWater"), water ? 1 : 0);
    if (water) {
        gl.ActiveTexture(GL_TEXTURE0);
        gl.BindTexture(GL_TEXTURE_2D, textures_.get("water"));
        gl.Uniform2f(lit_.loc("uTexOffset"), m.mainTextureOffset.x, m.mainTextureOffset.y);
    }
    gl.BindVertexArray(g.vao);
    gl.DrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace bk
