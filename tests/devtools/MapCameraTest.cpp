/*
 * Checks that the map camera controller switches between its three virtual cameras and shakes the
 * view through a noise component. Switching is read from the enabled flags, while shakes are
 * sampled by stepping the world and reading the gains.
 */
#include <gtest/gtest.h>

#include "devtools/prototype/MapCameraController.h"
#include "engine/GameObject.h"
#include "engine/camera/NoisePerlin.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/testing/TestWorld.h"

namespace Glimmets {
namespace {

class MapCameraTest : public ::testing::Test {
protected:
    MapCameraTest() {
        engine::BuildScope build;
        auto& follow = world.Create("Follow");
        follow.AddComponent<engine::VirtualCamera>();
        // The noise sits on the same object as the follow camera and is not handed to the
        // controller separately.
        noise = &follow.AddComponent<engine::NoisePerlin>();
        // Zero is both the resting level that a shake must return to and a start that leaves the
        // shake as the source of later values.
        noise->AmplitudeGain = noise->FrequencyGain = 0;
        cameras = &world.Create("Cameras").AddComponent<MapCameraController>();
        cameras->_playerFollowCam = follow.GetComponent<engine::VirtualCamera>();
        cameras->_playerCloseUpCam = &world.Create("CloseUp").AddComponent<engine::VirtualCamera>();
        cameras->_glimmyDetectedCam =
            &world.Create("Detected").AddComponent<engine::VirtualCamera>();
    }

    engine::testing::TestWorld world;
    MapCameraController* cameras = nullptr;
    engine::NoisePerlin* noise = nullptr;
};

TEST_F(MapCameraTest, OneCameraIsLiveAtATime) {
    cameras->OnGlimmetDetected();
    EXPECT_TRUE(cameras->_glimmyDetectedCam->enabled());
    cameras->OnFriendlyGlimmetDetected();
    EXPECT_FALSE(cameras->_glimmyDetectedCam->enabled());
    EXPECT_TRUE(cameras->_playerCloseUpCam->enabled());
    cameras->OnGlimmetDetectionAnimationsEnd();
    EXPECT_EQ(cameras->_currentCam.Get(), cameras->_playerFollowCam.Get());
    EXPECT_FALSE(cameras->_playerCloseUpCam->enabled());
}

TEST_F(MapCameraTest, ShakesRiseAndFallOrStopAtOnceForANewOne) {
    // A smooth shake of 1 s peaks halfway, at 2 and 4, and is back at zero by 1.1 s. The
    // tolerances allow for a step that does not land exactly on the peak.
    cameras->ShakeCamera(2, 4, 1, true);
    world.Step(0.5);
    EXPECT_NEAR(noise->AmplitudeGain, 2, 0.1);
    EXPECT_NEAR(noise->FrequencyGain, 4, 0.2);
    world.Step(0.6);
    EXPECT_NEAR(noise->AmplitudeGain, 0, 1e-4);

    cameras->ShakeCamera(2, 4, 1, true);
    world.Step(0.2);
    // Interrupts the smooth shake at 0.2 s. Without smoothing the gain is set within the call, so
    // it is checked before any step.
    cameras->ShakeCamera(1, 1, 0.5f, false);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 1);
    world.Step(0.3);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 1) << "the smooth shake was stopped";
    // Now 0.6 s into a shake of 0.5 s. The first shake would have been at 0.8 of its 1 s, so a
    // gain of zero also shows that it is gone.
    world.Step(0.3);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 0);
}

}  // namespace
}  // namespace Glimmets
