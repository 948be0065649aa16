/*
 * Checks three parts of the battle camera: which of two virtual cameras a game mode turns on, how
 * a shake drives the camera noise and fades out, and how the view is fitted to a 16:9 shape. The
 * first two parts build their rigs through one helper. Time passes only when a test steps its
 * world, so the shake checks can sit just before and just after a deadline.
 */
#include <gtest/gtest.h>

#include "battle/camera/CameraShaker.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/camera/ScreenManager.h"
#include "engine/camera/NoisePerlin.h"
#include "engine/camera/Screen.h"
#include "engine/testing/TestWorld.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {
namespace {

// Each shake entry holds amplitude, frequency and seconds. Entry 1 is the light shake and entry 3
// the strong one, so a strong shake sets the gains to 3 and 4 for one second.
CameraShaker& MakeShaker(engine::testing::TestWorld& world, const char* name) {
    auto& rig = world.Create(name);
    auto& virtualCamera = rig.AddComponent<engine::VirtualCamera>();
    rig.AddComponent<engine::NoisePerlin>();
    auto& shaker = rig.AddComponent<CameraShaker>();
    shaker.VirtualCam = &virtualCamera;
    shaker.Shakes[1] = {0.5f, 1, 0.2f};
    shaker.Shakes[2] = {1, 2, 0.4f};
    shaker.Shakes[3] = {3, 4, 1.0f};
    return shaker;
}

// The last case has no mode at all: the duel camera still goes live, but an error is logged.
TEST(CameraTest, TheModeChoosesTheLiveCamera) {
    const std::pair<std::optional<GameModeType>, bool> cases[] = {
        {GameModeType::Duel, true},          {GameModeType::Team, true},
        {GameModeType::Shootout, true},      {GameModeType::Deathmatch, false},
        {GameModeType::Wanted, false},       {GameModeType::Contagion, false},
        {GameModeType::TreasureHunt, false}, {std::nullopt, true},
    };
    for (const auto& [mode, duel] : cases) {
        engine::testing::TestWorld world;
        auto& cameras = world.Create("cameras").AddComponent<PvPCameraController>();
        cameras.DuelCamera = &MakeShaker(world, "duel");
        cameras.ShowdownCamera = &MakeShaker(world, "showdown");
        // The selected mode is static and outlives each world, so it is cleared before every case
        // and again after the loop.
        PvpPersistentSceneData::SelectedMode.reset();
        if (mode)
            PvpPersistentSceneData::SelectedMode = GameMode{*mode, "", "", 2};
        cameras.InitializeModeCamera();
        auto* live = (duel ? cameras.DuelCamera : cameras.ShowdownCamera)->VirtualCam.Get();
        auto* other = (duel ? cameras.ShowdownCamera : cameras.DuelCamera)->VirtualCam.Get();
        EXPECT_EQ(cameras.SelectedCamera.Get(), live);
        EXPECT_TRUE(live->enabled());
        EXPECT_FALSE(other->enabled());
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Error, "WHY DID THIS WORK?!"), !mode);
    }
    PvpPersistentSceneData::SelectedMode.reset();
}

TEST(CameraTest, TheLastShakeStartedDecidesWhenTheCameraCalmsDown) {
    engine::testing::TestWorld world;
    CameraShaker& shaker = MakeShaker(world, "rig");
    auto* noise = shaker.GetComponent<engine::NoisePerlin>();
    shaker.Shake(CameraShakeType::none);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 1) << "none changes nothing";

    shaker.ShakeStrong();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 3);
    EXPECT_FLOAT_EQ(noise->FrequencyGain, 4);
    world.Step(0.1);
    shaker.ShakeLight();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 0.5f);
    // The light shake began at 0.1 s and lasts 0.2 s, so it ends at 0.3 s. The strong one would
    // have run to 1.0 s, yet at 0.35 s the gain is already zero.
    world.Step(0.25);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 0) << "the strong shake ended with the light one";
    EXPECT_EQ(shaker.Current(), CameraShakeType::none);

    shaker.Shake(2.0f, 5.0f);
    EXPECT_FLOAT_EQ(noise->FrequencyGain, 5);
    world.Step(0.45);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 2) << "for the default half second";
    world.Step(0.1);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain, 0);
}

TEST(CameraTest, TheViewportKeepsSixteenByNineWithBars) {
    // 1024 x 768 is 4:3, so the height shrinks to (4/3) / (16/9) = 0.75 and the remaining 0.25 is
    // split into two bars of 0.125.
    const engine::Rect tall = ScreenManager::FittedViewport(1024, 768);
    EXPECT_NEAR(tall.x, 0, 1e-6);
    EXPECT_NEAR(tall.y, 0.125, 1e-6);
    EXPECT_NEAR(tall.width, 1, 1e-6);
    EXPECT_NEAR(tall.height, 0.75, 1e-6);
    // At 2:1 the width shrinks instead: (16/9) / 2 = 0.8889, with a bar of 0.0556 at each side.
    const engine::Rect wide = ScreenManager::FittedViewport(2000, 1000);
    EXPECT_NEAR(wide.x, 0.0556, 1e-4);
    EXPECT_NEAR(wide.width, 0.8889, 1e-4);
    EXPECT_NEAR(wide.height, 1, 1e-6);

    engine::testing::TestWorld world;
    engine::Screen::SetResolution(1024, 768);
    auto& object = world.Create("camera");
    auto& camera = object.AddComponent<engine::Camera>();
    auto& screen = object.AddComponent<ScreenManager>();
    screen.mainCamera = &camera;
    screen.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    world.Frame();
    EXPECT_NEAR(camera.rect().y, 0.125, 1e-6);
    EXPECT_EQ(camera.backgroundColor(), engine::Color(0.1f, 0.2f, 0.3f, 1));
}

}  // namespace
}  // namespace Glimmets::PvP
