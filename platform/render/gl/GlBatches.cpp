// Grouping a frame's meshes into instanced draws (part of GlSceneRenderer): every object that
// draws the same mesh in the same way (lit or not, mirrored or not) goes out in one draw, nearest
// runs first so that the depth test spares the pixels they hide.
#include <algorithm>
#include <cstring>
#include <tuple>

#include "platform/render/gl/GlScene.h"

namespace bk {

void GlSceneRenderer::makeBatches(std::vector<Item>& opaque, bool outlines) {
    // Meshes of the same contents share their GPU copy, so the vertex array tells them apart.
    auto key = [](const Item& it) {
        // Water keeps a draw of its own (its texture offset is the material's).
        return std::tuple{it.vao, it.mode, it.mirrored, it.water ? it.renderer : nullptr};
    };
    std::sort(opaque.begin(), opaque.end(), [&](const Item& a, const Item& b) {
        auto ka = key(a), kb = key(b);
        return ka != kb ? ka < kb : a.distance < b.distance;
    });
    batches_.clear();
    outlineBatches_.clear();
    // The runs of items drawn alike, and how many of each run have an outline.
    struct Run {
        size_t from, to, outlined;
    };
    std::vector<Run> runs;
    size_t needed = 0;
    for (size_t i = 0; i < opaque.size();) {
        size_t j = i;
        while (j < opaque.size() && key(opaque[j]) == key(opaque[i])) ++j;
        size_t outlined = 0;
        if (outlines)
            for (size_t k = i; k < j; ++k) outlined += hasOutline(opaque[k].renderer->materials[0]);
        runs.push_back({i, j, outlined});
        needed += (j - i) + outlined;
        i = j;
    }
    // Slots kept for kinds of batch long gone leave gaps: past twice what is needed, they are laid
    // out afresh (once; the batches start anew there).
    Slots& slots = *cameraSlots_;
    if (slots.end > 2 * needed + 256) {
        slots.slots.clear();
        slots.end = 0;
    }
    std::vector<size_t> firsts;
    for (const Run& r : runs) {
        const Item& first = opaque[r.from];
        const auto [vao, mode, mirrored, water] = key(first);
        firsts.push_back(slotFor({vao, mode, mirrored, water}, r.to - r.from));
        if (r.outlined) firsts.push_back(slotFor({vao, 2, mirrored, water}, r.outlined));
    }
    instances_.resize(slots.end);
    size_t f = 0;
    for (const Run& r : runs) {
        const Item& first = opaque[r.from];
        Batch b{first.renderer, first.mesh, firsts[f++], r.to - r.from, first.distance, first.mode, first.mirrored};
        b.kind = kindOf(first.mode, first.mirrored);
        for (size_t k = r.from; k < r.to; ++k)
            instances_.set(b.first + (k - r.from), opaque[k].model, opaque[k].renderer->materials[0].color, Color::clear(), 0);
        batches_.push_back(b);
        if (r.outlined) {
            Batch o{first.renderer, first.mesh, firsts[f++], 0, first.distance, 2, first.mirrored};
            o.kind = kindOf(2, first.mirrored);
            addOutlines(opaque, r.from, r.to, o, true);
            outlineBatches_.push_back(o);
        }
    }
}

size_t GlSceneRenderer::slotFor(const SlotKey& key, size_t count) {
    Slots& slots = *cameraSlots_;
    auto it = slots.slots.find(key);
    if (it != slots.slots.end() && count <= it->second.room) return it->second.first;
    const Slot s{slots.end, count + count / 2 + 4};
    slots.end += s.room;
    slots.slots[key] = s;
    return s.first;
}

bool GlSceneRenderer::hasOutline(const Material& m) {
    return !(m.getFloat("_Outline") <= 0 || m.getColor("_OutlineColor").a <= 0);
}

void GlSceneRenderer::addOutlines(const std::vector<Item>& items, size_t from, size_t to, Batch& o, bool slotted) {
    for (size_t k = from; k < to; ++k) {
        const Material& m = items[k].renderer->materials[0];
        if (!hasOutline(m)) continue;
        const float width = m.getFloat("_Outline");
        const Color color = m.getColor("_OutlineColor");
        if (slotted) instances_.set(o.first + o.count, items[k].model, Color::white(), color, width);
        else instances_.add(items[k].model, Color::white(), color, width);
        ++o.count;
    }
}

void GlSceneRenderer::makeStaticBatches(std::vector<Item>& statics, bool outlines) {
    // Drawn alike: the same world matrix (to the bit), tint, outline and mode; then in the pool's
    // order, so that ranges next to each other follow each other.
    auto same = [](const Item& a, const Item& b) {
        const Material& ma = a.renderer->materials[0];
        const Material& mb = b.renderer->materials[0];
        const Color oa = ma.getColor("_OutlineColor"), ob = mb.getColor("_OutlineColor");
        return a.mode == b.mode && a.mirrored == b.mirrored && std::memcmp(a.model.m, b.model.m, sizeof a.model.m) == 0 &&
               std::memcmp(&ma.color, &mb.color, sizeof ma.color) == 0 && ma.getFloat("_Outline") == mb.getFloat("_Outline") &&
               std::memcmp(&oa, &ob, sizeof oa) == 0;
    };
    std::erase_if(statics, [this](const Item& it) { return !statics_.find(it.mesh->get()); });   // none, as the pool is built
    auto first = [this](const Item& it) { return statics_.find(it.mesh->get())->first; };
    std::sort(statics.begin(), statics.end(), [&](const Item& a, const Item& b) {
        const int c = std::memcmp(a.model.m, b.model.m, sizeof a.model.m);
        if (c != 0) return c < 0;
        if (a.mode != b.mode) return a.mode < b.mode;
        if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
        return first(a) < first(b);
    });
    const size_t staticBase = instances_.size();
    for (size_t i = 0; i < statics.size();) {
        const GlStaticPool::Range* r = statics_.find(statics[i].mesh->get());
        Batch b{statics[i].renderer, statics[i].mesh, 0, 1, statics[i].distance, statics[i].mode, statics[i].mirrored, r->first, r->count};
        size_t j = i + 1;
        for (; j < statics.size() && same(statics[j], statics[i]); ++j) {
            const GlStaticPool::Range* next = statics_.find(statics[j].mesh->get());
            if (next->first != b.poolFirst + static_cast<size_t>(b.poolCount)) break;
            b.poolCount += next->count;
            b.nearest = std::min(b.nearest, statics[j].distance);
        }
        b.first = instances_.add(statics[i].model, statics[i].renderer->materials[0].color, Color::clear(), 0);
        b.poolVao = b.first - staticBase;
        batches_.push_back(b);
        if (outlines) {
            Batch o = b;
            o.first = instances_.size(), o.count = 0, o.mode = 2;
            o.poolVao = o.first - staticBase;
            addOutlines(statics, i, i + 1, o, false);
            if (o.count) outlineBatches_.push_back(o);
        }
        i = j;
    }
}

GlProgram& GlSceneRenderer::useLit(bool perPixel, int mode) {
    const Shading shading = perPixel ? Shading::Pixel : flatFaces_ ? Shading::Flat : Shading::Vertex;
    Lit& lit = *litVariant(shading, mode, lightVariant_, nullptr);
    if (&lit.program != current_) {
        lit.program.use();
        current_ = &lit.program;
        currentPerPixel_ = perPixel;
        if (lit.frame != frame_) {
            setLitFrame(lit.program);
            lit.frame = frame_;
        }
    }
    return lit.program;
}

void GlSceneRenderer::drawBatch(const Batch& b, const RenderDetail& detail) {
    const Material& m = b.renderer->materials[0];
    const bool water = b.mode != 2 && m.texture == "water";
    GlProgram& p = useLit(detail.pixelLighting || water, b.mode);
    if (currentPerPixel_) {
        gl.Uniform1i(p.loc("uWater"), water ? 1 : 0);
        if (water) {
            gl.ActiveTexture(GL_TEXTURE0);
            gl.BindTexture(GL_TEXTURE_2D, textures_.get("water"));
            gl.Uniform2f(p.loc("uTexOffset"), m.mainTextureOffset.x, m.mainTextureOffset.y);
        }
    }
    // A mirrored object's triangles wind the other way round on screen.
    if (const GLenum winding = b.mirrored ? GL_CCW : GL_CW; winding != frontFace_) {
        gl.FrontFace(winding);
        frontFace_ = winding;
    }
    if (b.poolCount > 0) {
        const GLuint vao = statics_.vao(b.poolVao);
        gl.BindVertexArray(vao);
        instances_.bind(vao, b.first);
        gl.drawTrianglesInstanced(b.poolCount, static_cast<GLsizei>(b.count), b.poolFirst);
        countFlush(static_cast<size_t>(b.poolCount) * b.count);
        return;
    }
    drawInstances(*b.mesh, b.first, b.count, b.kind);
}

void GlSceneRenderer::drawInstances(const MeshPtr& mesh, const GlInstances& set, size_t first, size_t count, size_t kind) {
    const GlMeshCache::Gpu& g = meshes_.get(mesh);
    if (g.count == 0 || count == 0) return;
    const GLuint vao = meshes_.vaoFor(g.vao, kind);
    gl.BindVertexArray(vao);
    set.bind(vao, first);
    gl.drawTrianglesInstanced(g.count, static_cast<GLsizei>(count));
    // A software renderer fills pixels on its own threads only once the commands are flushed;
    // handing them over every few thousand vertices lets that overlap the rest of the frame's
    // vertex work instead of following it. A GPU hardly notices the flushes.
    countFlush(static_cast<size_t>(g.count) * count);
}

void GlSceneRenderer::countFlush(size_t vertices) {
    if (!gl.flushes) return;
    unflushed_ += vertices;
    if (unflushed_ >= kFlushVertices) {
        gl.Flush();
        unflushed_ = 0;
    }
}

}  // namespace bk
