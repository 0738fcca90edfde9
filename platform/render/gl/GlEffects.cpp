// The terrain's detail objects, particles and trails (part of GlSceneRenderer).
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/render/gl/GlScene.h"
#include "platform/scene/Scene.h"

namespace bk {

namespace {
// Side of the square ground cells that tufts are grouped and culled by, in world units.
constexpr float kCell = 40;

// Scrambles an index into a repeatable number from 0 to 1, both ends included, so a tuft gets the
// same look on every rebuild.
float unitHash(uint32_t i) {
    i = (i ^ 61u) ^ (i >> 16);
    i *= 9u;
    i ^= i >> 4;
    i *= 0x27d4eb2du;
    i ^= i >> 15;
    return static_cast<float>(i & 0xffffff) / static_cast<float>(0xffffff);
}
}  // namespace

// Draws the first terrain found with a detail mesh on a layer in the mask. The instances persist
// between frames; each call only picks the cells near enough and not well behind the eye.
void GlSceneRenderer::drawDetail(const Scene& scene, const View& v, const RenderDetail& detail, unsigned mask) {
    const Terrain* terrain = nullptr;
    for (const Terrain* t : scene.live<Terrain>())
        if (t->detailMesh && ((mask >> (t->gameObject().layer & 31)) & 1u)) {
            terrain = t;
            break;
        }
    if (!terrain) return;
    // The positions themselves are not compared: only another terrain, tuft count or density
    // rebuilds the instances.
    if (terrain != detailOwner_ || terrain->detailPositions.size() != detailCount_ || detail.detailDensity != detailDensity_) {
        detailOwner_ = terrain;
        detailCount_ = terrain->detailPositions.size();
        detailDensity_ = detail.detailDensity;
        // Every tuft is an instance of the one detail mesh, placed, turned about up and scaled;
        // the instances are kept together by square cell, each cell's in the tufts' own order.
        const Mesh& src = *terrain->detailMesh;
        const float low = src.boundsMin.y, high = src.boundsMax.y;
        struct Tuft {
            Mat4 model;
            float low, high;
        };
        // The map's order, by x and then z, becomes the order of the instances, which puts cells
        // of one column next to each other for the merging of runs below.
        std::map<std::pair<int, int>, std::vector<Tuft>> cells;
        for (size_t i = 0; i < detailCount_; ++i) {
            // Thinning goes by index, so a tuft kept at density 0.3 is also kept at 0.6; a density
            // of 0 drops them all.
            if (unitHash(static_cast<uint32_t>(i)) >= detailDensity_) continue;
            Vector3 p = terrain->detailPositions[i];
            // Turn and scale hash other multiples of the index. With the thinning's own number,
            // density 0.25 would leave only turns below 90 degrees.
            Quaternion turn = Quaternion::angleAxis(unitHash(static_cast<uint32_t>(i) * 7u + 3u) * 360, Vector3::up());
            float s = 0.75f + 0.5f * unitHash(static_cast<uint32_t>(i) * 13u + 5u);
            // Floor, not a plain cast: x = -10 belongs to cell -1, while a cast would give 0 and
            // make one double-width cell around the origin.
            cells[{static_cast<int>(std::floor(p.x / kCell)), static_cast<int>(std::floor(p.z / kCell))}].push_back(
                {Mat4::trs(p, turn, {s, s, s}), p.y + low * s, p.y + high * s});
        }
        detailCells_.clear();
        detailInstances_.clear();
        for (const auto& [key, tufts] : cells) {
            // A cell exists only once a tuft is pushed into it, so front() is valid.
            float bottom = tufts.front().low, top = tufts.front().high;
            DetailCell c{{}, detailInstances_.size(), tufts.size()};
            for (const Tuft& t : tufts) {
                bottom = std::min(bottom, t.low);
                top = std::max(top, t.high);
                detailInstances_.add(t.model, Color::white(), Color::clear(), 0);
            }
            c.center = {(static_cast<float>(key.first) + 0.5f) * kCell, (bottom + top) / 2,
                        (static_cast<float>(key.second) + 0.5f) * kCell};
            detailCells_.push_back(c);
        }
        detailInstances_.upload();
        detailInstances_.shrink();
    }
    // 0.71 is just over half a square's diagonal (0.7071 of its side), so a cell whose centre is
    // out of reach but whose corner is within it still draws.
    float reach = std::min(terrain->detailObjectDistance, detail.detailReach) + kCell * 0.71f;
    GlProgram& lit = useLit(detail.pixelLighting, 0);
    // Uniforms keep their value in a program, so a water batch drawn earlier could otherwise leave
    // this set.
    if (currentPerPixel_) gl.Uniform1i(lit.loc("uWater"), 0);
    gl.FrontFace(GL_CW);
    // Cells in view that follow each other in the instances go out in one draw (a column of
    // cells in view is one run): the same tufts in the same order, in far fewer draws.
    size_t runFirst = 0, runCount = 0;
    for (const DetailCell& c : detailCells_) {
        Vector3 d = c.center - v.eye;
        if (d.x * d.x + d.z * d.z > reach * reach || Vector3::dot(d, v.forward) < -kCell) continue;
        // Cells starting at 0, 10 and 15 with 10, 5 and 8 tufts: the first two join as 0 + 10 ==
        // 10; were the second culled, 10 != 15 would start a new run.
        if (runCount > 0 && runFirst + runCount == c.first) {
            runCount += c.count;
            continue;
        }
        // Before the first run the count is 0, and drawInstances returns at once.
        drawInstances(terrain->detailMesh, detailInstances_, runFirst, runCount);
        runFirst = c.first, runCount = c.count;
    }
    // The last run is still pending when the loop ends.
    drawInstances(terrain->detailMesh, detailInstances_, runFirst, runCount);
}

// Draws one texture's triangles, nine floats a vertex: position, texture coordinates, colour.
// Expects drawSprites to have put the sprite program in use.
void GlSceneRenderer::flushSprites(GLuint texture, bool additive, const std::vector<float>& verts) {
    if (verts.empty()) return;
    gl.BlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.BindVertexArray(spriteVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
    gl.drawTriangles(0, static_cast<GLsizei>(verts.size() / 9));
}

void GlSceneRenderer::drawSprites(const Scene& scene, const View& v, unsigned mask, float reach) {
    sprite_.use();
    gl.UniformMatrix4fv(sprite_.loc("uViewProj"), 1, GL_FALSE, v.viewProj.m);
    gl.Uniform1i(sprite_.loc("uTex"), 0);
    // Every particle of one texture and blend goes out in one draw (the dust of a crowd is many
    // small systems): blended ones first, then the glowing ones, then the trails.
    for (SpriteBucket& b : spriteBuckets_) b.verts.clear();
    trailVerts_.clear();
    // The reference holds only until the next call, which may grow or reorder the buckets; each
    // system therefore fills its bucket before another is asked for.
    auto bucket = [this](const std::string& texture, bool additive) -> std::vector<float>& {
        for (SpriteBucket& b : spriteBuckets_)
            if (b.additive == additive && b.texture == texture) return b.verts;
        spriteBuckets_.push_back({texture, additive, {}});
        std::stable_partition(spriteBuckets_.begin(), spriteBuckets_.end(), [](const SpriteBucket& b) { return !b.additive; });
        // Partitioning may have moved the new bucket: a blended one added after a glowing one is
        // no longer last, so it is looked up again.
        for (SpriteBucket& b : spriteBuckets_)
            if (b.additive == additive && b.texture == texture) return b.verts;
        return spriteBuckets_.back().verts;
    };
    auto vertex = [](std::vector<float>& out, Vector3 p, float u, float t, Color c) {
        out.insert(out.end(), {p.x, p.y, p.z, u, t, c.r, c.g, c.b, c.a});
    };
    auto quad = [&](std::vector<float>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb, float u0,
                    float u1) {
        vertex(out, a, u0, 0, ca), vertex(out, b, u1, 0, cb), vertex(out, c, u1, 1, cb);
        vertex(out, a, u0, 0, ca), vertex(out, c, u1, 1, cb), vertex(out, d, u0, 1, ca);
    };
    auto onMask = [mask](const Component& c) { return ((mask >> (c.gameObject().layer & 31)) & 1u) != 0; };
    for (const ParticleSystem* ps : scene.live<ParticleSystem>()) {
        if (ps->particles.empty() || !onMask(*ps)) continue;
        const Vector3 at = ps->transform().position();
        if (reach > 0 && Vector3::distance(at, v.eye) > reach) continue;   // too far to tell at this level
        std::vector<float>& out = bucket(ps->texture, ps->additive);
        Vector3 origin = ps->worldSpace ? Vector3{} : at;
        for (const auto& p : ps->particles) {
            Vector3 c = origin + p.position;
            const float size = ps->sizeOf(p);
            const Color color = ps->colorOf(p);
            Vector3 r = v.right * (size * 0.5f), u = v.up * (size * 0.5f);
            quad(out, c - r - u, c + r - u, c + r + u, c - r + u, color, color, 0, 1);
        }
    }
    for (const TrailRenderer* tr : scene.live<TrailRenderer>()) {
        if (tr->points.size() < 2 || !onMask(*tr)) continue;
        // Half-width offset and colour at a point. The direction runs between its neighbours
        // (one-sided at the ends), and crossing it with the line from the eye turns the ribbon's
        // face to the viewer. Adjoining quads get the same edge, so no gap opens.
        auto side = [&](size_t i) {
            size_t a = i == 0 ? 0 : i - 1, b = i + 1 < tr->points.size() ? i + 1 : i;
            Vector3 dir = tr->points[b].position - tr->points[a].position;
            const Vector3 toPoint = tr->points[i].position - v.eye;
            Vector3 s = Vector3::cross(dir, toPoint).normalized();
            float f = tr->time > 0 ? std::min(tr->points[i].age / tr->time, 1.0f) : 1.0f;
            float width = tr->startWidth + (tr->endWidth - tr->startWidth) * f;
            // A pixel spans 2 × depth × tan(fov / 2) / height of the world at this depth.
            const float depth = std::max(Vector3::dot(toPoint, v.forward), 0.0f);
            // With a minimum of 1 pixel, depth 100, tanY 0.5 and 1000 pixels of height, the width
            // is at least 0.1.
            width = std::max(width, tr->minPixelWidth * 2 * depth * v.tanY / v.pixelsHigh);
            return std::pair{s * (width * 0.5f), Color::lerp(tr->startColor, tr->endColor, f)};
        };
        for (size_t i = 0; i + 1 < tr->points.size(); ++i) {
            auto [s0, c0] = side(i);
            auto [s1, c1] = side(i + 1);
            Vector3 p0 = tr->points[i].position, p1 = tr->points[i + 1].position;
            quad(trailVerts_, p0 - s0, p1 - s1, p1 + s1, p0 + s0, c0, c1, 0.5f, 0.5f);
        }
    }
    for (const SpriteBucket& b : spriteBuckets_) flushSprites(textures_.get(b.texture), b.additive, b.verts);
    flushSprites(textures_.get("white"), false, trailVerts_);
}

}  // namespace bk
