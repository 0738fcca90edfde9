#include "platform/render/Mesh.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace bk {

void Mesh::computeBounds() {
    if (positions.empty()) return;
    boundsMin = boundsMax = positions[0];
    for (auto& p : positions) {
        boundsMin = {std::min(boundsMin.x, p.x), std::min(boundsMin.y, p.y), std::min(boundsMin.z, p.z)};
        boundsMax = {std::max(boundsMax.x, p.x), std::max(boundsMax.y, p.y), std::max(boundsMax.z, p.z)};
    }
}

uint64_t Mesh::contentHash() const {
    uint64_t h = 1469598103934665603ull;
    // Eight bytes at a time: the land's and the scenery's meshes are hashed as the scene is made.
    auto bytes = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            h = (h ^ w) * 1099511628211ull;
            h ^= h >> 29;
        }
        for (; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    bytes(positions.data(), positions.size() * sizeof(Vector3));
    bytes(normals.data(), normals.size() * sizeof(Vector3));
    bytes(colors.data(), colors.size() * sizeof(Color));
    bytes(indices.data(), indices.size() * sizeof(uint32_t));
    return h ^ positions.size() ^ (static_cast<uint64_t>(indices.size()) << 32);
}

bool Mesh::sameContents(const Mesh& other) const {
    auto same = [](const auto& x, const auto& y) {
        return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0);
    };
    return same(positions, other.positions) && same(normals, other.normals) && same(colors, other.colors) &&
           same(indices, other.indices);
}

MeshPtr shareMesh(Mesh&& m) {
    // Meshes are made on the scene's building thread and on the main thread alike.
    static std::mutex lock;
    static std::unordered_multimap<uint64_t, std::weak_ptr<const Mesh>> held;
    static size_t sweepAt = 64;
    const uint64_t hash = m.contentHash();
    std::lock_guard<std::mutex> guard(lock);
    auto [from, to] = held.equal_range(hash);
    for (auto it = from; it != to; ++it)
        if (MeshPtr kept = it->second.lock(); kept && kept->sameContents(m)) return kept;
    if (held.size() >= sweepAt) {
        // Meshes nobody holds any more leave the table once it has doubled since the last sweep.
        std::erase_if(held, [](const auto& e) { return e.second.expired(); });
        sweepAt = std::max<size_t>(64, held.size() * 2);
    }
    auto made = std::make_shared<const Mesh>(std::move(m));
    held.emplace(hash, made);
    return made;
}

}  // namespace bk
