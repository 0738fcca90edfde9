#include "game/aiming/GyroRig.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace bk {

GameObject& makeCameraContainer(Scene& scene, GameObject& object) {
    GameObject& container = scene.createObject("Camera Container");
    container.transform().setPosition(object.transform().position());
    object.transform().setParent(&container.transform(), true);
    return container;
}

bool enableGyro(Input& input, Gyroscope*& gyro, GameObject* container, Quaternion& rot) {
    Gyroscope& g = input.gyro();
    if (!g.present) return false;
    gyro = &g;
    g.enabled = true;
    if (container) container->transform().setRotation(Quaternion::euler(90, 90, 0));
    rot = Quaternion(0, 0, 1, 0);
    return true;
}

// The rigs were tuned at one rate sample a frame at 60 frames per second; scaling by 60 × the
// real frame time keeps that feel there and gives the same turn at 30 or 120. Real time, not
// game time: the phone turns in real time, paused or not.
float rigTurn(float rateSample, float unscaledDeltaTime) { return rateSample * unscaledDeltaTime * 60.0f; }

std::string rigLine(const char* prefix, const Transform& t) {
    const Vector3 e = t.eulerAngles();
    return std::string(prefix) + " - x:" + floatText(e.x) + " y:" + floatText(e.y) + " z:" + floatText(e.z);
}

}  // namespace bk
