#include "platform/render/gl/GlScene.h"

#include <algorithm>
#include <cmath>
#include <string>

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

float determinant3(const Mat4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}
}  // namespace

int plainSkyRows(Vector3 forward, Vector3 right, Vector3 up, float tanY, float aspect, int rows) {
    // A pixel's view direction is forward + x·right·tanX + y·up·tanY (x, y its place on screen
    // from −1 to 1); the sky shader paints it the plain colour below the horizon where that
    // direction, normalised, points down by more than a quarter.
    const float tanX = tanY * aspect;
    const float rightY = std::fabs(right.y) * tanX, upY = up.y * tanY;
    if (upY <= 0 || rows <= 0) return 0;   // rolled past the vertical: rows do not run along the horizon
    const float longest = std::sqrt(1 + tanX * tanX + tanY * tanY);
    // From the bottom up, every row whose highest direction (its top edge, at the end of the row
    // nearer the sky) points down by more than that, with some room, however long it is.
    int plain = 0;
    while (plain < rows) {
        const float top = 2 * static_cast<float>(plain + 1) / static_cast<float>(rows) - 1;
        if (forward.y + rightY + top * upY > -0.26f * longest) break;
        ++plain;
    }
    return plain;
}

int lightVariantFor(int count, int most) {
    // One variant without flames, one taking up to four (or the level's most, when it takes fewer:
    // one or two) and one taking eight. A flame a variant takes beyond the frame's count adds
    // exactly nothing to the picture.
    if (count <= 0) return 0;
    if (count > 4) return 8;
    return most <= 1 ? 1 : most == 2 ? 2 : 4;
}

GlSceneRenderer::~GlSceneRenderer() {
    if (!gl.DeleteBuffers) return;
    gl.DeleteBuffers(1, &skyVbo_);
    gl.DeleteBuffers(1, &spriteVbo_);
    gl.DeleteVertexArrays(1, &skyVao_);
    gl.DeleteVertexArrays(1, &spriteVao_);
}

GlSceneRenderer::Lit* GlSceneRenderer::litVariant(Shading shading, int mode, int lights, std::string* error) {
    if (mode != 0) lights = 0;   // unlit and outlines take no light
    const int key = static_cast<int>(shading) * 100 + mode * 10 + lights;
    auto it = lit_.find(key);
    if (it != lit_.end()) return it->second.get();
    auto lit = std::make_unique<Lit>();
    const char* define = shading == Shading::Pixel ? "#define PER_PIXEL 1\n" : shading == Shading::Flat ? "#define FLAT 1\n" : "";
    const std::string head = std::string(define) + "#define MODE " + std::to_string(mode) + "\n#define LIGHTS " +
                             std::to_string(lights) + "\n" + shaders::kLitShared;
    const std::string vs = head + shaders::kLitVertex, fs = head + shaders::kLitFragment;
    // A variant that fails to build draws nothing (it is kept, so it is not built again each frame).
    std::string why;
    bool ok = lit->program.build(vs.c_str(), fs.c_str(),
                                 {"aPos", "aNormal", "aColor", "iModel0", "iModel1", "iModel2", "iModel3", "iNormal0",
                                  "iNormal1", "iNormal2", "iTint", "iOutlineColor", "iOutline"},
                                 &why);
    if (!ok && error) *error = why;
    return (lit_[key] = std::move(lit)).get();
}

GlProgram& GlSceneRenderer::skyProgram(bool glow, std::string* error) {
    std::unique_ptr<GlProgram>& sky = sky_[glow ? 1 : 0];
    if (!sky) {
        sky = std::make_unique<GlProgram>();
        const std::string fs = std::string("#define GLOW ") + (glow ? "1" : "0") + "\n" + shaders::kSkyFragment;
        sky->build(shaders::kSkyVertex, fs.c_str(), {"aPos"}, error);   // a sky that fails draws nothing
    }
    return *sky;
}

bool GlSceneRenderer::init(std::string* error) {
    // Every level draws the water lit per pixel, the lit shader's largest variant: it is built now,
    // which also checks the shaders compile here, and so is the sky with the sun's glow. The rest
    // are built when first drawn (each program costs a software driver a megabyte or so).
    std::string why;
    litVariant(Shading::Pixel, 0, 0, &why);
    skyProgram(true, &why);
    if (!why.empty()) {
        if (error) *error = why;
        return false;
    }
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
    v.pixelsHigh = h > 0 ? static_cast<float>(h) : 1.0f;
    v.viewProj = Mat4::perspective(camera.fieldOfView, v.aspect, camera.nearClip, camera.farClip) * Mat4::view(v.eye, q);

    gatherLights(scene, v, detail);
    flatFaces_ = detail.flatFaces;

    gl.Viewport(0, 0, w, h);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_TRUE);
    // Without the sun's glow the sky well below the horizon is one plain colour: the picture starts
    // as it, and the sky is drawn only over the rows that can show more (see drawSky).
    if (camera.clear == CameraClear::Sky && !detail.sunGlow) gl.ClearColor(kBelow.x, kBelow.y, kBelow.z, 1);
    gl.Clear(camera.clear == CameraClear::Sky ? GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);

    std::vector<Item>& opaque = opaqueItems_;
    std::vector<Item>& transparent = transparentItems_;
    opaque.clear();
    transparent.clear();
    staticItems_.clear();
    bool poolStale = false;
    for (const MeshRenderer* r : scene.live<MeshRenderer>()) {
        const GameObject* g = &r->gameObject();
        if (!onLayer(*g, camera.cullingMask)) continue;
        if (!r->visible || !r->mesh || r->materials.empty()) continue;
        Mat4 model = worldMatrix(g->transform());
        const MeshPtr* mesh = &r->mesh;
        if (detail.farMeshes && r->farDistance > 0 &&
            Vector3::distance(model.transformPoint(Vector3{}), v.eye) > r->farDistance * detail.farScale) {
            if (!r->farMesh) continue;
            mesh = &r->farMesh;
        }
        const Mesh& m = **mesh;
        Vector3 c = model.transformPoint((m.boundsMin + m.boundsMax) * 0.5f);
        float radius = (m.boundsMax - m.boundsMin).magnitude() * 0.5f * maxScale(model);
        float along = Vector3::dot(c - v.eye, v.forward);
        if (along < -radius || along > camera.farClip + radius) continue;
        // Outside the view's sides: the frustum's side planes, widened by the bounding sphere.
        Vector3 d = c - v.eye;
        float sx = std::fabs(Vector3::dot(d, v.right)), sy = std::fabs(Vector3::dot(d, v.up));
        float slackX = radius * std::sqrt(1 + v.tanY * v.aspect * v.tanY * v.aspect);
        float slackY = radius * std::sqrt(1 + v.tanY * v.tanY);
        if (sx > along * v.tanY * v.aspect + slackX || sy > along * v.tanY + slackY) continue;
        float dist = Vector3::distance(c, v.eye);
        if (r->isStatic && !r->materials[0].transparent && r->materials[0].texture != "water") {
            staticItems_.push_back({r, mesh, model, dist, r->materials[0].unlit ? 1 : 0, determinant3(model) < 0, 0});
            if (!statics_.find(mesh->get())) poolStale = true;
            continue;
        }
        (r->materials[0].transparent ? transparent : opaque)
            .push_back({r, mesh, model, dist, r->materials[0].unlit ? 1 : 0, determinant3(model) < 0, meshes_.get(*mesh).vao,
                        r->materials[0].texture == "water"});
    }

    if (poolStale) {
        // Every static mesh of the scene at once, in view or not: turning round then never makes
        // the pool be built again.
        std::vector<MeshPtr> all;
        for (const MeshRenderer* r : scene.live<MeshRenderer>()) {
            if (!r->isStatic) continue;
            if (r->mesh) all.push_back(r->mesh);
            if (r->farMesh) all.push_back(r->farMesh);
        }
        statics_.rebuild(all);
    }
    instances_.clear();
    cameraSlots_ = &slots_[&camera];
    makeBatches(opaque, detail.outlines);
    makeStaticBatches(staticItems_, detail.outlines);
    auto nearer = [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; };
    std::stable_sort(batches_.begin(), batches_.end(), nearer);
    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
    transparentBatches_.clear();
    for (const Item& it : transparent) {
        const Material& m = it.renderer->materials[0];
        size_t i = instances_.add(it.model, m.color, Color::clear(), 0);
        transparentBatches_.push_back({it.renderer, it.mesh, i, 1, it.distance, it.mode, it.mirrored});
    }
    instances_.upload();

    current_ = nullptr;
    frontFace_ = 0;
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.Disable(GL_BLEND);
    for (const Batch& b : batches_) drawBatch(b, detail);
    // Outlines: the back faces pushed out along their normals, behind the model.
    gl.CullFace(GL_FRONT);
    for (const Batch& b : outlineBatches_) drawBatch(b, detail);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CW);
    drawDetail(scene, v, detail, camera.cullingMask);
    if (camera.clear == CameraClear::Sky) drawSky(v, detail);   // only where nothing opaque was drawn

    gl.Enable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.DepthMask(GL_FALSE);
    current_ = nullptr;
    frontFace_ = 0;
    for (const Batch& b : transparentBatches_) drawBatch(b, detail);
    gl.FrontFace(GL_CW);
    gl.Disable(GL_CULL_FACE);
    drawSprites(scene, v, camera.cullingMask, detail.particleDistance);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
}

void GlSceneRenderer::gatherLights(const Scene& scene, const View& v, const RenderDetail& detail) {
    ++frame_;
    view_ = v;
    // The sun: the first active directional light, shining along its forward.
    sunDir_ = {0.4f, 0.75f, -0.5f};
    sunColor_ = {1, 0.95f, 0.85f};
    bool sun = false;
    // The nearest point lights (flames).
    struct Pl {
        Vector3 pos;
        float range, dist;
        Vector3 color;
    };
    std::vector<Pl> lights;
    for (const Light* l : scene.live<Light>()) {
        const GameObject* g = &l->gameObject();
        if (l->type == LightType::Directional) {
            if (!sun) {
                sunDir_ = -(g->transform().forward());
                sunColor_ = Vector3{l->color.r, l->color.g, l->color.b} * l->intensity;
                sun = true;
            }
            continue;
        }
        if (l->intensity <= 0) continue;
        Vector3 p = g->transform().position();
        lights.push_back({p, l->range, Vector3::distance(p, v.eye), Vector3{l->color.r, l->color.g, l->color.b} * l->intensity});
    }
    sunDir_ = sunDir_.normalized();
    std::sort(lights.begin(), lights.end(), [](const Pl& a, const Pl& b) { return a.dist < b.dist; });
    lightCount_ = std::min(static_cast<int>(lights.size()), std::min(detail.maxPointLights, kMaxLights));
    std::fill(std::begin(lightPos_), std::end(lightPos_), 0.0f);
    std::fill(std::begin(lightColor_), std::end(lightColor_), 0.0f);
    for (int i = 0; i < lightCount_; ++i) {
        const Pl& l = lights[static_cast<size_t>(i)];
        float* pos = lightPos_ + i * 4;
        float* col = lightColor_ + i * 3;
        pos[0] = l.pos.x, pos[1] = l.pos.y, pos[2] = l.pos.z, pos[3] = std::max(l.range, 0.01f);
        col[0] = l.color.x, col[1] = l.color.y, col[2] = l.color.z;
    }
    lightVariant_ = lightVariantFor(lightCount_, std::min(detail.maxPointLights, kMaxLights));
}


void GlSceneRenderer::setLitFrame(GlProgram& lit) {
    const View& v = view_;
    gl.UniformMatrix4fv(lit.loc("uViewProj"), 1, GL_FALSE, v.viewProj.m);
    uniform3(lit.loc("uSunDir"), sunDir_);
    uniform3(lit.loc("uSunColor"), sunColor_ * 0.78f);
    uniform3(lit.loc("uSkyAmbient"), kSkyAmbient);
    uniform3(lit.loc("uGroundAmbient"), kGroundAmbient);
    uniform3(lit.loc("uFogColor"), kFog);
    gl.Uniform2f(lit.loc("uFog"), kFogStart, kFogEnd);
    uniform3(lit.loc("uCamPos"), v.eye);
    gl.Uniform1i(lit.loc("uTex"), 0);
    if (lightVariant_ > 0) {
        gl.Uniform1i(lit.loc("uLightCount"), lightCount_);
        gl.Uniform4fv(lit.loc("uLightPos"), lightVariant_, lightPos_);
        gl.Uniform3fv(lit.loc("uLightColor"), lightVariant_, lightColor_);
    }
}

void GlSceneRenderer::drawSky(const View& v, const RenderDetail& detail) {
    GlProgram& sky = skyProgram(detail.sunGlow, nullptr);
    // Rows of plain sky (the colour the frame was cleared to, without the glow) are left out.
    const int plain = detail.sunGlow ? 0 : plainSkyRows(v.forward, v.right, v.up, v.tanY, v.aspect, static_cast<int>(v.pixelsHigh));
    const int rows = static_cast<int>(v.pixelsHigh);
    if (plain >= rows) return;
    sky.use();
    uniform3(sky.loc("uRight"), v.right * (v.tanY * v.aspect));
    uniform3(sky.loc("uUp"), v.up * v.tanY);
    uniform3(sky.loc("uForward"), v.forward);
    uniform3(sky.loc("uZenith"), kZenith);
    uniform3(sky.loc("uHorizon"), kHorizon);
    uniform3(sky.loc("uBelow"), kBelow);
    if (detail.sunGlow) {
        uniform3(sky.loc("uSunDir"), sunDir_);
        uniform3(sky.loc("uSunColor"), sunColor_);
    }
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.BindVertexArray(skyVao_);
    if (plain > 0) {
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(0, plain, static_cast<GLsizei>(std::ceil(v.pixelsHigh * v.aspect)) + 1, rows - plain);
    }
    gl.drawTriangles(0, 3);
    if (plain > 0) gl.Disable(GL_SCISSOR_TEST);
    gl.DepthMask(GL_TRUE);
}

}  // namespace bk
