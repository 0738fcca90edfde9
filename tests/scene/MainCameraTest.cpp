#include <gtest/gtest.h>

#include "platform/render/Components.h"
#include "tests/support/TestWorld.h"

using namespace bk;

// The main camera is the first enabled camera on an active object tagged "MainCamera"; the
// answer is remembered, so every change that can move it must be seen.
TEST(MainCamera, FollowsActivationTagsAndEnabling) {
    test::TestWorld w(1, 1.0f / 60.0f, false);
    GameObject& start = w.create("Start Camera");
    start.setTag("MainCamera");
    Camera& startCam = start.addComponent<Camera>();
    GameObject& game = w.create("Main Camera");
    game.setTag("MainCamera");
    Camera& gameCam = game.addComponent<Camera>();

    EXPECT_EQ(Camera::main(w.scene()), &startCam);   // first in creation order
    start.setActive(false);
    EXPECT_EQ(Camera::main(w.scene()), &gameCam);
    start.setActive(true);
    EXPECT_EQ(Camera::main(w.scene()), &startCam);
    startCam.setEnabled(false);
    EXPECT_EQ(Camera::main(w.scene()), &gameCam);
    startCam.setEnabled(true);
    start.setTag("Untagged");
    EXPECT_EQ(Camera::main(w.scene()), &gameCam);
    w.scene().destroy(&game);
    EXPECT_EQ(Camera::main(w.scene()), nullptr);
    GameObject& parent = w.create("Rig");
    parent.setActive(false);
    GameObject& late = w.create("Late Camera");
    late.setTag("MainCamera");
    Camera& lateCam = late.addComponent<Camera>();
    EXPECT_EQ(Camera::main(w.scene()), &lateCam);
    late.transform().setParent(&parent.transform());   // now under an inactive parent
    EXPECT_EQ(Camera::main(w.scene()), nullptr);
    parent.setActive(true);
    EXPECT_EQ(Camera::main(w.scene()), &lateCam);
    // An object's first camera decides: a second, enabled one does not make it the main camera.
    lateCam.setEnabled(false);
    late.addComponent<Camera>();
    EXPECT_EQ(Camera::main(w.scene()), nullptr);
    // Inside a build scope, before anything made there is live, a camera made there is found.
    BuildScope scope(w.scene());
    GameObject& built = w.create("Built Camera");
    built.setTag("MainCamera");
    Camera& builtCam = built.addComponent<Camera>();
    EXPECT_EQ(Camera::main(w.scene()), &builtCam);
}
