/*
 * On each update, copies the main camera's field of view to its own object's camera, if both
 * exist.
 */
#include "game/aiming/SecondCam.h"

#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"

namespace bk {

void SecondCam::update() {
    Camera* own = gameObject().getComponent<Camera>();
    Camera* main = Camera::main(scene());
    if (own && main) own->fieldOfView = main->fieldOfView;
}

}  // namespace bk
