#pragma once
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace bk {

/// Surface look of a renderer, with named float and colour properties ("_Outline",
/// "_OutlineColor") and a main texture offset (scrolling water).
struct Material {
    /// Its name, for the debug view.
    std::string name;
    /// Its colour.
    Color color = Color::white();          ///< multiplies the vertex colours
    std::string texture;                   ///< a procedural texture by name ("water"), or empty
    Vector2 mainTextureOffset;             ///< texture offset in texture units
    bool transparent = false;              ///< blended with alpha
    bool unlit = false;                    ///< no lighting or fog (health bars, flames)
    /// Named float properties ("_Outline"), in the order first set. A material has one or two:
    /// a short list is read faster than a tree, every frame, for every enemy and every draw.
    std::vector<std::pair<std::string, float>> floats;
    /// Named colour properties ("_OutlineColor"), in the order first set.
    std::vector<std::pair<std::string, Color>> colors;

    /// A float property, 0 when not set.
    float getFloat(std::string_view n) const {
        for (const auto& [k, v] : floats)
            if (k == n) return v;
        return 0;
    }
    /// Sets a float property.
    void setFloat(std::string_view n, float v) { set(floats, n, v); }
    /// A colour property, clear when not set.
    Color getColor(std::string_view n) const {
        for (const auto& [k, c] : colors)
            if (k == n) return c;
        return Color::clear();
    }
    /// Sets a colour property.
    void setColor(std::string_view n, Color c) { set(colors, n, c); }
    /// Whether a float or colour property of that name is set.
    bool hasProperty(std::string_view n) const {
        for (const auto& p : floats)
            if (p.first == n) return true;
        for (const auto& p : colors)
            if (p.first == n) return true;
        return false;
    }

private:
    template <class V>
    static void set(std::vector<std::pair<std::string, V>>& list, std::string_view n, V v) {
        for (auto& [k, x] : list)
            if (k == n) {
                x = v;
                return;
            }
        list.emplace_back(std::string(n), v);
    }
};

/// Draws a mesh with the object's transform.
class MeshRenderer final : public Component {
    BK_COMPONENT(MeshRenderer)
public:
    /// The model drawn (set by content).
    MeshPtr mesh;
    /// Its materials; the renderer draws with the first.
    std::vector<Material> materials{Material{}};
    bool visible = true;            ///< drawn at all (the game shows and hides models with this)
    /// Whether it should cast a shadow (content sets it; the renderer draws no shadows).
    bool castShadows = true;
    /// At the fast quality levels, farther than farDistance from the camera (0: never) farMesh is
    /// drawn instead (a simpler model; null draws nothing there, for parts the far model holds).
    MeshPtr farMesh;
    /// Distance from the camera beyond which farMesh is drawn (0: never).
    float farDistance = 0;
    /// Never moves and keeps its meshes: drawn from one buffer with the other static renderers,
    /// those of the same world matrix and material that are in view together in one draw (the
    /// land's and the scenery's pieces).
    bool isStatic = false;

    /// The first material.
    Material& material() { return materials.at(0); }
    /// Lists `visible` for scripted runs.
    void inspect(Inspector& in) override { in.field("visible", visible); }
};

/// What a camera draws behind the scene: the sky, or nothing (drawn over another camera).
enum class CameraClear { Sky, DepthOnly };

/// A view into the scene. The main camera is on the object tagged "MainCamera".
class Camera final : public Component {
    BK_COMPONENT(Camera)
public:
    float fieldOfView = 60;         ///< vertical, degrees
    /// Nearest and farthest distances drawn, world units.
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;                ///< cameras draw in increasing depth
    unsigned cullingMask = ~0u;     ///< layers drawn (bit n = layer n)
    /// The sky behind, or only the depth cleared.
    CameraClear clear = CameraClear::Sky;

    /// The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(const Scene& scene);
    /// Lists `fieldOfView` for scripted runs.
    void inspect(Inspector& in) override { in.field("fieldOfView", fieldOfView); }
};

/// The sun (a direction) or a point light with a range (flames).
enum class LightType { Directional, Point };

/// A light in the scene: the sun, or a flame's point light.
class Light final : public Component {
    BK_COMPONENT(Light)
public:
    /// Directional or point.
    LightType type = LightType::Point;
    /// The light's colour.
    Color color = Color::white();
    /// Brightness multiplier (the game dims and brightens flames with it).
    float intensity = 1;
    float range = 10;               ///< point lights: world units
    /// Lists `intensity` for scripted runs.
    void inspect(Inspector& in) override { in.field("intensity", intensity); }
};

/// Billboard particles, simulated by the engine every frame (the same in every backend).
class ParticleSystem final : public Component {
    BK_COMPONENT(ParticleSystem)
public:
    /// One particle: where it is, how it moves, and its age and lifetime in seconds.
    struct Particle {
        /// World position, and world units a second.
        Vector3 position, velocity;
        /// Seconds since it was emitted, and seconds it lives.
        float age = 0, lifetime = 1;
    };
    std::string texture = "blob";   ///< "fire", "smoke", "dust", "spark", "coin", "splash", "blob"
    float emissionRate = 10;        ///< particles per second while emitting
    float startLifetime = 1;        ///< seconds
    /// Size at birth and at the end of its life, world units.
    float startSize = 1, endSize = 1;
    /// Speed at birth, units per second.
    float startSpeed = 1;
    float shapeRadius = 0.5f;       ///< particles start within this sphere
    float gravity = 0;              ///< units per second², downwards
    float spread = 1;               ///< 0 emits straight along the object's up, 1 in all directions
    /// Colour at birth and at the end of its life.
    Color startColor = Color::white(), endColor = Color{1, 1, 1, 0};
    /// Makes particles at emissionRate.
    bool emitting = true;
    /// Particles stay where they were made; false: they move with the object.
    bool worldSpace = true;
    /// Most particles alive at once.
    int maxParticles = 200;
    bool additive = false;          ///< glowing (fire, sparks) rather than blended (smoke, dust)

    /// Advanced by the engine every frame.
    ParticleSystem() {
        ticks_ = true;
        setTickIdle(true);   // nothing to do until it goes live or is told to emit
    }
    /// Makes count particles at once.
    void emit(int count);
    /// Starts emitting.
    void play() { emitting = true; }
    /// Stops emitting; the living particles run out.
    void stop() { emitting = false; }
    /// Removes every particle.
    void clear() { particles.clear(); }
    /// Advances the particles by dt seconds of game time.
    void simulate(float dt);
    /// Scales how many particles are made (the engine sets it from the quality level).
    float detail = 1;
    /// The engine's per-frame advance: the detail from the quality level, then simulate(dt).
    void tick(float dt, float) override;

    /// The living particles.
    std::vector<Particle> particles;
    /// A particle's size and colour, from the start ones to the end ones over its life (worked
    /// out when drawn: a headless run never needs them).
    float sizeOf(const Particle& p) const { return startSize + (endSize - startSize) * progress(p); }
    /// A particle's colour now.
    Color colorOf(const Particle& p) const { return Color::lerp(startColor, endColor, progress(p)); }
    /// Lists the emitter's fields for scripts.
    void inspect(Inspector& in) override {
        in.field("emissionRate", emissionRate);
        in.field("startLifetime", startLifetime);
        in.computed("particleCount", [this] { return static_cast<int>(particles.size()); });
    }

private:
    static float progress(const Particle& p) { return p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f; }
    void spawnOne();
    float carry_ = 0;
};

/// A ribbon following the object's recent positions (arrow trails).
class TrailRenderer final : public Component {
    BK_COMPONENT(TrailRenderer)
public:
    float time = 0.3f;              ///< seconds a point stays
    float startWidth = 0.1f, endWidth = 0;
    float minPixelWidth = 0;        ///< drawn at least this many pixels wide, however far from the camera
    Color startColor = Color::white(), endColor = Color{1, 1, 1, 0};
    /// One point of the trail: where the object was, and seconds since.
    struct Point {
        /// World position.
        Vector3 position;
        /// Seconds since it was recorded.
        float age = 0;
    };
    /// The trail's points, oldest first.
    std::deque<Point> points;
    /// Its points are recorded by the engine every frame.
    TrailRenderer() { ticks_ = true; }
    /// Records the current position and ages the points.
    void simulate(float dt);
    /// The engine's per-frame advance, by game time.
    void tick(float dt, float) override { simulate(dt); }
};

/// The ground's detail objects (grass tufts and small plants) drawn within a distance.
class Terrain final : public Component {
    BK_COMPONENT(Terrain)
public:
    float detailObjectDistance = 80;   ///< world units from the camera
    /// The mesh drawn at every detail position (grass, stones; set by content).
    MeshPtr detailMesh;
    /// Where the detail meshes stand, world positions.
    std::vector<Vector3> detailPositions;
    /// Lists `detailObjectDistance` for scripts.
    void inspect(Inspector& in) override { in.field("detailObjectDistance", detailObjectDistance); }
};

}  // namespace bk
