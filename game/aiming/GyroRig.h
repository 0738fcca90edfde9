#pragma once
#include <string>

#include "platform/core/Quaternion.h"

namespace bk {

class GameObject;
class Input;
class Scene;
class Transform;
struct Gyroscope;

/// Puts a new empty "Camera Container" at the object's world position and makes it the object's
/// parent, the object's world pose staying as it was. Returns the container.
GameObject& makeCameraContainer(Scene& scene, GameObject& object);
/// Switches the device's gyroscope on when it has one: stores it in gyro, turns the container
/// (when given) to Euler (90, 90, 0) and sets rot to the half turn (0, 0, 1, 0). False without one.
bool enableGyro(Input& input, Gyroscope*& gyro, GameObject* container, Quaternion& rot);
/// Degrees a rig turns this frame for a rate sample taken as degrees: the sample scaled by the
/// real frame time × 60, so the turn for a given phone motion is the same at any frame rate.
float rigTurn(float rateSample, float unscaledDeltaTime);
/// "<prefix> - x:<x> y:<y> z:<z>" with the transform's world Euler angles.
std::string rigLine(const char* prefix, const Transform& t);

}  // namespace bk
