/*
 * Builds flat-shaded, vertex-coloured meshes from simple solids. The shapes work in local
 * coordinates and end in triangle or quad, which apply the pose on top of the stack, compute the
 * face normal and vary the colour; append copies a finished mesh through the same pose. Corner
 * order matters throughout, since the normal is the cross product of the first two edges and has
 * to point outwards. build hands the collected mesh over and leaves the builder empty for another
 * one. colliderShape works apart from the builder and reduces a mesh to its distinct positions.
 */
#include "content/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace bk {
namespace {
constexpr float kTau = 6.28318530718f;
}

// The stack starts with one base pose, so back() is valid before any push.
MeshBuilder::MeshBuilder(float variation) : variation_(variation) { stack_.resize(1); }

// The new pose is relative to the current one: under a scale of 2, an offset of (1, 0, 0) moves by
// 2 units along the current rotated x axis. Scales multiply axis by axis, so no shear arises.
MeshBuilder& MeshBuilder::push(Vector3 offset, Quaternion rotation, Vector3 scale) {
    const Pose& top = stack_.back();
    Pose p;
    p.offset = top.offset + top.rotation * Vector3::scale(top.scale, offset);
    p.rotation = top.rotation * rotation;
    p.scale = Vector3::scale(top.scale, scale);
    // p has to be complete by now: push_back may move the stack's storage and leave `top`
    // dangling.
    stack_.push_back(p);
    return *this;
}

// The base pose is never removed, so a surplus pop does nothing.
MeshBuilder& MeshBuilder::pop() {
    if (stack_.size() > 1) stack_.pop_back();
    return *this;
}

Vector3 MeshBuilder::place(Vector3 p) const {
    const Pose& t = stack_.back();
    return t.offset + t.rotation * Vector3::scale(t.scale, p);
}

// Leaves out offset and scale, so a unit normal keeps its length.
Vector3 MeshBuilder::placeDir(Vector3 d) const { return stack_.back().rotation * d; }

// Called once per face. The count runs on across build, so adding a face early in a model changes
// the shade of the faces after it.
Color MeshBuilder::vary(Color c) {
    // A small hash of the face number keeps the variation the same on every run.
    uint32_t h = ++faces_ * 2654435761u;
    // Folds the high bits into the low ones, which the remainder below depends on.
    h ^= h >> 15;
    // The remainder 0 to 999 becomes a factor from 1 - variation to just under 1 + variation: with
    // 0.08, a remainder of 250 gives -0.5 and so 0.96.
    float f = 1 + variation_ * ((static_cast<float>(h % 1000) / 500.0f) - 1);
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a};
}

// Shares no vertices with its neighbours: each face needs its own normal and shade to look flat.
MeshBuilder& MeshBuilder::triangle(Vector3 a, Vector3 b, Vector3 c, Color col) {
    Vector3 pa = place(a), pb = place(b), pc = place(c);
    Vector3 n = Vector3::cross(pb - pa, pc - pa).normalized();
    Color v = vary(col);
    uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
    for (Vector3 p : {pa, pb, pc}) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(n);
        mesh_.colors.push_back(v);
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
    return *this;
}

// Corners go round the outline and should lie in one plane, because the normal comes from the
// first three only. Both halves share four vertices and one shade, so the diagonal a-c does not
// show.
MeshBuilder& MeshBuilder::quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color col) {
    Vector3 pa = place(a), pb = place(b), pc = place(c), pd = place(d);
    Vector3 n = Vector3::cross(pb - pa, pc - pa).normalized();
    Color v = vary(col);
    uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
    for (Vector3 p : {pa, pb, pc, pd}) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(n);
        mesh_.colors.push_back(v);
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    return *this;
}

// c is the centre and s the full size; P turns signs of -1 and 1 into corners. Pass false for
// bottom to save the face when the underside is never seen.
MeshBuilder& MeshBuilder::box(Vector3 c, Vector3 s, Color col, bool bottom) {
    Vector3 h = s * 0.5f;
    auto P = [&](float x, float y, float z) { return c + Vector3{x * h.x, y * h.y, z * h.z}; };
    quad(P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), col);      // top
    if (bottom) quad(P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1), col);
    quad(P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), col);      // front (+z)
    quad(P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), col);  // back (-z)
    quad(P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), col);      // right (+x)
    quad(P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), col);  // left (-x)
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(Vector3 base, float r, float height, int sides, Color col, float topR, int caps) {
    // A negative top radius means a straight cylinder, zero a cone, and other values a taper.
    if (topR < 0) topR = r;
    sides = std::max(sides, 3);
    Vector3 top = base + Vector3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        // Angles start at +z and turn towards +x; with four sides the first side runs from +z to
        // +x.
        float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vector3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        Vector3 b0 = base + d0 * r, b1 = base + d1 * r, t0 = top + d0 * topR, t1 = top + d1 * topR;
        if (topR > 0) quad(b0, b1, t1, t0, col);
        else triangle(b0, b1, top, col);
        // The rim points are swapped compared with the top cap, so that this normal points down. A
        // cone gets no top cap, as it would have no area.
        if (caps & kBottomCap) triangle(base, b1, b0, col);
        if (topR > 0 && (caps & kTopCap)) triangle(top, t0, t1, col);
    }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(Vector3 c, float radius, int rings, int segments, Color col) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    // Ring 0 is the pole at +y and the last ring the one at -y; with four rings, ring 1 lies 45
    // degrees from the top.
    auto P = [&](int ring, int seg) {
        float th = 3.14159265f * static_cast<float>(ring) / static_cast<float>(rings);
        float ph = kTau * static_cast<float>(seg) / static_cast<float>(segments);
        return c + Vector3{std::sin(th) * std::sin(ph), std::cos(th), std::sin(th) * std::cos(ph)} * radius;
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            Vector3 a = P(i, j), b = P(i, j + 1), cc = P(i + 1, j + 1), d = P(i + 1, j);
            // At a pole two corners of the cell fall together, a and b at the top, d and cc at the
            // bottom, so a triangle replaces the quad. The minimum of two rings leaves just these
            // two caps.
            if (i == 0) triangle(a, d, cc, col);
            else if (i == rings - 1) triangle(a, d, b, col);
            else quad(a, d, cc, b, col);
        }
    return *this;
}

// Sweeps a ring of points along the path and joins neighbouring rings; the ends stay open.
// Consecutive points must differ, since their difference gives the direction.
MeshBuilder& MeshBuilder::tube(const std::vector<Vector3>& path, float radius, int sides, Color col) {
    if (path.size() < 2) return *this;
    sides = std::max(sides, 3);
    std::vector<std::vector<Vector3>> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        // Each ring stands square to the segment that leaves its point; the last has none and uses
        // the one that arrives.
        Vector3 dir = (i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1]).normalized();
        // A nearly vertical direction is almost parallel to up, and their cross product would be
        // too short to give a reliable axis, so right takes over.
        Vector3 ref = std::abs(dir.y) < 0.9f ? Vector3::up() : Vector3::right();
        Vector3 u = Vector3::cross(dir, ref).normalized(), v = Vector3::cross(dir, u);
        std::vector<Vector3> ring;
        for (int s = 0; s < sides; ++s) {
            float a = kTau * static_cast<float>(s) / static_cast<float>(sides);
            ring.push_back(path[i] + (u * std::cos(a) + v * std::sin(a)) * radius);
        }
        rings.push_back(ring);
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (int s = 0; s < sides; ++s) {
            int n = (s + 1) % sides;
            quad(rings[i][static_cast<size_t>(s)], rings[i][static_cast<size_t>(n)],
                 rings[i + 1][static_cast<size_t>(n)], rings[i + 1][static_cast<size_t>(s)], col);
        }
    return *this;
}

// Takes poly's x and y as x and z and raises it from y0 to y1. For outward normals the points must
// turn from +x towards +z, as (0,0), (1,0), (1,1), (0,1) do, and y1 must be above y0.
MeshBuilder& MeshBuilder::extrude(const std::vector<Vector2>& poly, float y0, float y1, Color col) {
    size_t n = poly.size();
    if (n < 3) return *this;
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % n];
        quad({a.x, y0, a.y}, {a.x, y1, a.y}, {b.x, y1, b.y}, {b.x, y0, b.y}, col);
    }
    // Caps as a fan from the first point: right for convex polygons, which is what we extrude.
    for (size_t i = 1; i + 1 < n; ++i) {
        // The top runs against the outline's order to face up, the bottom follows it to face down.
        // Five points give three triangles per cap.
        triangle({poly[0].x, y1, poly[0].y}, {poly[i + 1].x, y1, poly[i + 1].y}, {poly[i].x, y1, poly[i].y}, col);
        triangle({poly[0].x, y0, poly[0].y}, {poly[i].x, y0, poly[i].y}, {poly[i + 1].x, y0, poly[i + 1].y}, col);
    }
    return *this;
}

MeshBuilder& MeshBuilder::append(const Mesh& m) {
    uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        mesh_.positions.push_back(place(m.positions[i]));
        // Missing normals become up and missing colours white, so the arrays stay equally long.
        // Existing colours are kept without variation.
        mesh_.normals.push_back(i < m.normals.size() ? placeDir(m.normals[i]) : Vector3::up());
        mesh_.colors.push_back(i < m.colors.size() ? m.colors[i] : Color::white());
    }
    // Indices of m count from its own first vertex: with 24 vertices already here, its index 3
    // becomes 27.
    for (uint32_t idx : m.indices) mesh_.indices.push_back(base + idx);
    return *this;
}

MeshPtr MeshBuilder::build() {
    // The vectors grew by doubling; a built mesh is kept for good, so it keeps only what it holds.
    Mesh m = std::move(mesh_);
    // A moved-from mesh has no guaranteed contents, so it is set empty before the builder is used
    // again. The pose stack and face count carry over.
    mesh_ = Mesh{};
    shrinkToFit(m);
    m.computeBounds();
    return shareMesh(std::move(m));
}

// Merges vertices whose coordinates match bit for bit and drops normals and colours; triangles
// keep their number and order. A box of 24 vertices comes down to 8 with the same 36 indices.
// Merely close points stay apart, and so do 0 and -0.
MeshPtr colliderShape(const Mesh& m) {
    struct Bits {
        uint32_t x, y, z;
        bool operator==(const Bits&) const = default;
    };
    struct Hash {
        size_t operator()(const Bits& b) const { return (b.x * 73856093u) ^ (b.y * 19349663u) ^ (b.z * 83492791u); }
    };
    auto shape = std::make_shared<Mesh>();
    std::unordered_map<Bits, uint32_t, Hash> index;
    std::vector<uint32_t> to(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const Vector3 p = m.positions[i];
        Bits bits;
        // The byte copy is only right while a Vector3 is exactly three 32-bit values without
        // padding.
        static_assert(sizeof bits == sizeof p);
        std::memcpy(&bits, &p, sizeof bits);
        // The size is read before the point is added, so it is the number the new point will get;
        // a repeated point yields its earlier number.
        auto [it, fresh] = index.try_emplace(bits, static_cast<uint32_t>(shape->positions.size()));
        if (fresh) shape->positions.push_back(p);
        to[i] = it->second;
    }
    shape->indices.reserve(m.indices.size());
    // A bad index keeps its slot, so the following indices stay grouped in threes.
    for (uint32_t i : m.indices) shape->indices.push_back(i < to.size() ? to[i] : UINT32_MAX);   // stays out of range
    shrinkToFit(*shape);
    shape->computeBounds();
    return shape;
}

void shrinkToFit(Mesh& m) {
    m.positions.shrink_to_fit();
    m.normals.shrink_to_fit();
    m.colors.shrink_to_fit();
    m.indices.shrink_to_fit();
}

}  // namespace bk
