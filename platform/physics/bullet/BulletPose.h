#pragma once
// Comparing Bullet poses, for the sync of components to Bullet (BulletSync, BulletBodies).
#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace bk::bullet {

/// The same position (within 1e-5 units) and the same rotation, whichever sign its quaternion has.
inline bool samePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(std::fabs(qa.dot(qb)) - 1) < 1e-7;
}

/// No offset and no turn.
inline bool isIdentity(const btTransform& t) { return samePose(t, btTransform::getIdentity()); }

/// Equal but for rounding (a script setting the pose an object already has): within a
/// hundredth of a millimetre and a millionth of a radian or so.
inline bool nearlySamePose(const btTransform& a, const btTransform& b) {
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(a.getOrigin()[i] - b.getOrigin()[i]) > 1e-5f) return false;
        for (int j = 0; j < 3; ++j)
            if (std::fabs(a.getBasis()[i][j] - b.getBasis()[i][j]) > 1e-6f) return false;
    }
    return true;
}

}  // namespace bk::bullet
