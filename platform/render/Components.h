#pragma once
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace bk {

/// Surface look of a renderer, with named float and colour properties ("_Outline",
/// "_OutlineColor") and a main texture offset (scrolling water).
struct Material {
    std::string name;
    Color color = Color::white();          ///< multiplies the vertex colours
    std::string texture;                   ///< a procedural texture by name ("water"), or empty
    Vector2 mainTextureOffset;             ///< texture offset in texture units
    bool transparent = false;              ///< blended with alpha
    bool unlit = false;                    ///< no lighting or fog (health bars, flames)
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;

    float getFloat(const std::string& n) const { auto it = floats.find(n); return it == floats.end() ? 0.0f : it->second; }
    void setFloat(const std::string& n, float v) { floats[n] = v; }
    Color getColor(const std::string& n) const { auto it = colors.find(n); return it == colors.end() ? Color::clear() : it->second; }
    void setColor(const std::string& n, Color c) { colors[n] = c; }
    bool hasProperty(const std::string& n) const { return floats.count(n) || colors.count(n); }
};

/// Draws a mesh with the object's transform.
class MeshRenderer final : public Component {
    BK_COMPONENT(MeshRenderer)
public:
    MeshPtr mesh;
    std::vector<Material> materials{Material{}};
    bool visible = true;            ///< drawn at all (the game shows and hides models with this)
    bool castShadows = true;
    /// At the fast quality levels, farther than farDistance from the camera (0: never) farMesh is
    /// drawn instead (a simpler model; null draws nothing there, for parts the far model holds).
    MeshPtr farMesh;
    float farDistance = 0;
    /// Never moves and keeps its meshes: drawn from one buffer with the other static renderers,
    /// those of the same world matrix and material that are in view together in one draw (the
    /// land's and the scenery's pieces).
    bool isStatic = false;

    Material& material() { return materials.at(0); }
    void inspect(Inspector& in) override { in.field("visible", visible); }
};

enum class CameraClear { Sky, DepthOnly };

/// A view into the scene. The main camera is on the object tagged "MainCamera".
class Camera final : public Component {
    BK_COMPONENT(Camera)
public:
    float fieldOfView = 60;         ///< vertical, degrees
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;                ///< cameras draw in increasing depth
    unsigned cullingMask = ~0u;     ///< layers drawn (bit n = layer n)
    CameraClear clear = CameraClear::Sky;

    /// The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(const Scene& scene);
    void inspect(Inspector& in) override { in.field("fieldOfView", fieldOfView); }
};

enum class LightType { Directional, Point };

class Light final : public Component {
    BK_COMPONENT(Light)
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;               ///< point lights: world units
    void inspect(Inspector& in) override { in.field("intensity", intensity); }
};

/// Billboard particles, simulated by the engine every frame (the same in every backend).
class ParticleSystem final : public Component {
    BK_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1;
    };
    std::string texture = "blob";   ///< "fire", "smoke", "dust", "spark", "coin", "splash", "blob"
    float emissionRate = 10;        ///< particles per second while emitting
    float startLifetime = 1;        ///< seconds
    float startSize = 1, endSize = 1;
    float startSpeed = 1;
    float shapeRadius = 0.5f;       ///< particles start within this sphere
    float gravity = 0;              ///< units per second², downwards
    float spread = 1;               ///< 0 emits straight along the object's up, 1 in all directions
    Color startColor = Color::white(), endColor = Color{1, 1, 1, 0};
    bool emitting = true;
    bool worldSpace = true;
    int maxParticles = 200;
    bool additive = false;          ///< glowing (fire, sparks) rather than blended (smoke, dust)

    ParticleSystem() { ticks_ = true; }
    void emit(int count);
    void play() { emitting = true; }
    void stop() { emitting = false; }
    void clear() { particles.clear(); }
    /// Advances the particles by dt seconds of game time.
    void simulate(float dt);
    /// Scales how many particles are made (the engine sets it from the quality level).
    float detail = 1;
    void tick(float dt, float) override;

    std::vector<Particle> particles;
    /// A particle's size and colour, from the start ones to the end ones over its life (worked
    /// out when drawn: a headless run never needs them).
    float sizeOf(const Particle& p) const { return startSize + (endSize - startSize) * progress(p); }
    Color colorOf(const Particle& p) const { return Color::lerp(startColor, endColor, progress(p)); }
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
    struct Point {
        Vector3 position;
        float age = 0;
    };
    std::deque<Point> points;
    TrailRenderer() { ticks_ = true; }
    /// Records the current position and ages the points.
    void simulate(float dt);
    void tick(float dt, float) override { simulate(dt); }
};

/// The ground's detail objects (grass tufts and small plants) drawn within a distance.
class Terrain final : public Component {
    BK_COMPONENT(Terrain)
public:
    float detailObjectDistance = 80;   ///< world units from the camera
    MeshPtr detailMesh;
    std::vector<Vector3> detailPositions;
    void inspect(Inspector& in) override { in.field("detailObjectDistance", detailObjectDistance); }
};

}  // namespace bk
