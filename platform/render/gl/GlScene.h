#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/Components.h"
#include "platform/render/gl/GlInstances.h"
#include "platform/render/gl/GlMath.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlQuality.h"
#include "platform/render/gl/GlTextures.h"

namespace bk {

class Scene;

/// How many pixel rows from the bottom of a view `rows` high can show only the plain colour of the
/// sky far below the horizon (whatever stands in front of it is drawn over it): the camera looks
/// along `forward` with `right` and `up` (unit vectors), tanY the tangent of half its vertical
/// field of view, aspect its width over height.
int plainSkyRows(Vector3 forward, Vector3 right, Vector3 up, float tanY, float aspect, int rows);

/// How many flames the lit shader variant drawing a frame with `count` of them takes, when the
/// level lights with at most `most` (at most 8): no more than three variants for any level, since
/// each is another program in the driver, and never fewer flames than the frame has.
int lightVariantFor(int count, int most);

/// Draws what one camera sees: the sky, every visible mesh renderer on the camera's layers (with
/// outlines and water), the terrain's grass and flowers, particles and trails.
class GlSceneRenderer {
public:
    GlSceneRenderer() = default;
    /// Frees its buffers and GL objects.
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    /// Builds the shaders every level needs at once (the rest when first drawn); false (with `error`) when one fails.
    bool init(std::string* error);
    /// Draws the camera's view into the bound framebuffer of w × h pixels.
    void draw(const Scene& scene, const Camera& camera, int w, int h, const RenderDetail& detail);
    /// Drops GPU copies of meshes that are gone (once in a while).
    void collect() { meshes_.collect(); }

private:
    struct Item {
        const MeshRenderer* renderer;
        const MeshPtr* mesh;   ///< the renderer's mesh, or its far mesh
        Mat4 model;
        float distance;
        int mode;        ///< 0 lit, 1 unlit
        bool mirrored;   ///< the world matrix turns the mesh inside out (a negative scale)
        GLuint vao;      ///< the GPU copy (shared by meshes of the same contents); 0 for a static one
        bool water = false;   ///< the material draws water (which keeps a draw of its own)
    };
    /// A run of instances drawing one mesh the same way.
    struct Batch {
        const MeshRenderer* renderer;   ///< the first item's (material's water)
        const MeshPtr* mesh;            ///< the first item's
        size_t first, count;
        float nearest;
        int mode;
        bool mirrored;
        /// Indices of the static pool drawn (count 0: the mesh's own copy).
        size_t poolFirst = 0;
        GLsizei poolCount = 0;
        /// Which of the pool's vertex arrays draws it (its instance's place among the static ones).
        size_t poolVao = 0;
        /// Which of its mesh's vertex arrays draws it (its mode and winding: see kindOf).
        size_t kind = 0;
    };
    struct View {
        Mat4 viewProj;
        Vector3 eye, right, up, forward;
        float tanY, aspect;
        float pixelsHigh = 1;   ///< the viewport's height in pixels
    };
    /// Finds the sun and the nearest flames of this frame.
    void gatherLights(const Scene& scene, const View& v, const RenderDetail& detail);
    void setLitFrame(GlProgram& p);
    void drawSky(const View& v, const RenderDetail& detail);
    void makeBatches(std::vector<Item>& opaque, bool outlines);
    /// Batches for the static renderers in view: a run of pool ranges next to each other, drawn
    /// alike with one world matrix, is one draw.
    void makeStaticBatches(std::vector<Item>& statics, bool outlines);
    /// The vertex array of its mesh a batch of `mode` and winding is drawn through: each kind its own.
    static size_t kindOf(int mode, bool mirrored) { return static_cast<size_t>(mode) * 2 + (mirrored ? 1 : 0); }
    /// Whether a material draws an outline (a width and a colour that shows).
    static bool hasOutline(const Material& m);
    /// Adds the outline instances of items [from, to) to `o` (those whose material has one): into
    /// its slot from o.first on when `slotted`, else appended to the frame's instances.
    void addOutlines(const std::vector<Item>& items, size_t from, size_t to, Batch& o, bool slotted);
    void drawBatch(const Batch& b, const RenderDetail& detail);
    /// Makes the lit program drawing in `mode` (0 lit, 1 unlit, 2 outline), per pixel or per
    /// vertex, for this frame's flames current; returns it.
    GlProgram& useLit(bool perPixel, int mode);
    /// Draws `count` instances from `first` of the mesh through its `kind`-th vertex array (see
    /// GlMeshCache::vaoFor).
    void drawInstances(const MeshPtr& mesh, size_t first, size_t count, size_t kind) {
        drawInstances(mesh, instances_, first, count, kind);
    }
    void drawInstances(const MeshPtr& mesh, const GlInstances& set, size_t first, size_t count, size_t kind = 0);
    /// Hands the driver's commands over after every few thousand vertices drawn (see drawInstances).
    void countFlush(size_t vertices);
    void drawDetail(const Scene& scene, const View& v, const RenderDetail& detail, unsigned mask);
    /// Particles within `reach` of the eye (0: all) and trails.
    void drawSprites(const Scene& scene, const View& v, unsigned mask, float reach);
    void flushSprites(GLuint texture, bool additive, const std::vector<float>& verts);

    /// A variant of the lit program: what it draws is fixed when it is built (see the shaders).
    struct Lit {
        GlProgram program;
        unsigned frame = 0;   ///< the frame its per-frame uniforms were last set for
    };
    /// How a variant lights: per pixel, per vertex with the colour blended across the face, or
    /// per vertex with each face filled with one colour.
    enum class Shading { Pixel, Vertex, Flat };
    /// The variant for (shading, mode, point lights), built on first use.
    Lit* litVariant(Shading shading, int mode, int lights, std::string* error);
    std::map<int, std::unique_ptr<Lit>> lit_;
    /// The sky without or with the sun's glow, built on first use (a level draws one of them).
    GlProgram& skyProgram(bool glow, std::string* error);
    std::unique_ptr<GlProgram> sky_[2];
    GlProgram sprite_;
    GlProgram* current_ = nullptr;
    GLenum frontFace_ = 0;   ///< the winding drawBatch last set (0: not known, set it)
    bool currentPerPixel_ = false;
    bool flatFaces_ = false;   ///< this frame's vertex-lit faces are filled with one colour
    unsigned frame_ = 0;
    View view_{};
    static constexpr int kMaxLights = 8;   ///< the most flames lighting a frame
    int lightCount_ = 0, lightVariant_ = 0;   ///< this frame's flames, and the variant taking them
    float lightPos_[kMaxLights * 4] = {}, lightColor_[kMaxLights * 3] = {};
    GlInstances instances_;
    static constexpr size_t kFlushVertices = 3000;
    size_t unflushed_ = 0;   ///< vertices drawn since the last flush
    std::vector<Batch> batches_, outlineBatches_, transparentBatches_;
    /// Where the instances of a kind of batch (vertex array, mode, winding, water renderer) go in
    /// the instance buffer, kept from frame to frame with room to spare: a batch then starts where
    /// it did last frame, and its vertex array's instance attributes need not be pointed again.
    /// Each camera has its own (they see different things).
    using SlotKey = std::tuple<GLuint, int, bool, const MeshRenderer*>;
    struct Slot {
        size_t first, room;
    };
    struct Slots {
        std::map<SlotKey, Slot> slots;
        size_t end = 0;   ///< instances the slots take, gaps included
    };
    std::map<const Camera*, Slots> slots_;
    Slots* cameraSlots_ = nullptr;   ///< the camera's being drawn
    /// The slot for `count` instances of `key`, made (or moved to the end) when it has no room.
    size_t slotFor(const SlotKey& key, size_t count);
    GlMeshCache meshes_;
    GlStaticPool statics_;
    std::vector<Item> staticItems_, opaqueItems_, transparentItems_;   ///< a frame's, kept for their room
    GlTextures textures_;
    GLuint skyVao_ = 0, skyVbo_ = 0, spriteVao_ = 0, spriteVbo_ = 0;
    /// A frame's particle quads of one texture and blend.
    struct SpriteBucket {
        std::string texture;
        bool additive;
        std::vector<float> verts;
    };
    std::vector<SpriteBucket> spriteBuckets_;
    std::vector<float> trailVerts_;
    Vector3 sunDir_{0.4f, 0.75f, -0.5f}, sunColor_{1, 0.95f, 0.85f};

    /// The terrain's grass and flowers in square cells: a run of instances of its detail mesh.
    struct DetailCell {
        Vector3 center;
        size_t first, count;
    };
    const Terrain* detailOwner_ = nullptr;
    size_t detailCount_ = 0;
    float detailDensity_ = -1;
    std::vector<DetailCell> detailCells_;
    GlInstances detailInstances_;   ///< every cell's tufts, uploaded once
};

}  // namespace bk
