#pragma once

namespace bk {

struct Services;

/// Runs the physics phase of a frame: zero or more fixed steps, each followed by its hooks. The
/// engine calls it once a frame with the services of its scene (time, log, the scene itself).
class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    /// Steps the world by this frame's scaled time and delivers contact and trigger hooks.
    virtual void simulate(Services& services) = 0;
};

}  // namespace bk
