/*
 * Checks how a brain picks one virtual camera and carries its pose and lens over to the real
 * camera. The tests change virtual cameras through the references that Add returns, run frames,
 * then read the brain's choice and the real camera's position, so a change is judged after a frame
 * has passed. Selection comes first, then blending, interrupted blends, following with aiming, and
 * noise. Every test builds its own world, so no camera or blend carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/NoisePerlin.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Vectors.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// A main camera with a brain, and helpers to add virtual cameras at given places.
struct Rig {
    // Declared first because the members below are initialised from it, in declaration order.
    testing::TestWorld world;
    GameObject& cameraObject = world.Create("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();

    // The new camera is enabled at once. Among equal priorities the one enabled last wins, so two
    // plain calls with a frame between them hand the view to the second camera.
    VirtualCamera& Add(const char* name, Vector3 at, int priority = 10) {
        auto& vcam = world.Create(name).AddComponent<VirtualCamera>();
        vcam.transform().SetPosition(at);
        vcam.SetPriority(priority);
        return vcam;
    }
    // Reads the real camera, not a virtual one. The tests spread their cameras along x, so this
    // one number tells where the view stands.
    float x() const { return camera.transform().position().x; }
};

TEST(CameraRigTest, LiveCameraFollowsEnableAndPriorityChanges) {
    Rig rig;
    // A cut of zero length lets the loop below expect the new position in the same frame as the
    // change.
    rig.brain.SetDefaultBlend({CameraBlend::Style::Cut, 0});
    rig.world.Frame();
    EXPECT_EQ(rig.brain.activeVirtualCamera(), nullptr);
    VirtualCamera& a = rig.Add("A", {1, 0, 0});
    VirtualCamera& b = rig.Add("B", {2, 0, 0});
    b.SetEnabled(false);

    struct Step {
        const char* change;
        std::function<void()> apply;
        VirtualCamera* live;
    };
    // The steps build on each other, so their order matters. B wins the tie at 10, loses at 5 to
    // A's 10, takes over while A is inactive and gives way when A returns. Then A drops to 4,
    // below B's 5, and B stays live at 50.
    const Step steps[] = {
        {"only A enabled", [] {}, &a},
        {"B enabled at equal priority", [&] { b.SetEnabled(true); }, &b},
        {"B lowered", [&] { b.SetPriority(5); }, &a},
        {"A disabled", [&] { a.gameObject().SetActive(false); }, &b},
        {"A enabled again", [&] { a.gameObject().SetActive(true); }, &a},
        {"A below B", [&] { a.SetPriority(4); }, &b},
        {"B raised over A's old level", [&] { b.SetPriority(50); }, &b},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        rig.world.Frame();
        EXPECT_EQ(rig.brain.activeVirtualCamera(), step.live);
        EXPECT_FALSE(rig.brain.IsBlending());
        EXPECT_FLOAT_EQ(rig.x(), step.live->transform().position().x);
    }

    // A is still enabled at priority 4, so it takes over once B no longer exists.
    DestroyImmediate(&b.gameObject());
    rig.world.Frame();
    EXPECT_EQ(rig.brain.activeVirtualCamera(), &a);
}

TEST(CameraRigTest, BlendsOverTheDefaultBlendTime) {
    struct Case {
        CameraBlend::Style style;
        double elapsed;
        float x;
    };
    // The blend lasts 2 s, so 0.5 s is t = 0.25. Easing gives 3t² - 2t³ = 0.1875 - 0.03125 =
    // 0.15625, which is 1.5625 of the 10 units; linear gives 2.5. At the halfway point easing
    // gives 5, as linear would.
    const Case cases[] = {
        {CameraBlend::Style::EaseInOut, 0.0, 0.0f}, {CameraBlend::Style::EaseInOut, 0.5, 1.5625f},
        {CameraBlend::Style::EaseInOut, 1.0, 5.0f}, {CameraBlend::Style::EaseInOut, 1.5, 8.4375f},
        {CameraBlend::Style::Linear, 0.5, 2.5f},    {CameraBlend::Style::Linear, 1.5, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        Rig rig;
        rig.brain.SetDefaultBlend({c.style, 2.0f});
        rig.Add("A", {0, 0, 0});
        // A has to be live for a frame before B exists, so that there is a view to blend from.
        rig.world.Frame();
        VirtualCamera& b = rig.Add("B", {10, 0, 0});
        b.lens().fieldOfView = 40;
        rig.world.Frame();  // the blend starts here
        EXPECT_EQ(rig.brain.activeVirtualCamera(), &b);
        rig.world.Step(c.elapsed);
        EXPECT_TRUE(rig.brain.IsBlending());
        EXPECT_NEAR(rig.x(), c.x, 1e-3f);
        // The lens blends by the same weight as the position: from 60 to 40 degrees while x goes
        // from 0 to 10, so 2 degrees per unit. At x = 2.5 the field of view is 55.
        EXPECT_NEAR(rig.camera.fieldOfView(), 60 - 2 * c.x, 1e-2f);
    }

    // No default blend is set here, so the brain's own one applies and must be over after 2 s.
    Rig rig;
    rig.Add("A", {0, 0, 0});
    rig.world.Frame();
    rig.Add("B", {10, 0, 0});
    rig.world.Frame();
    rig.world.Step(2.0);
    EXPECT_FALSE(rig.brain.IsBlending());
    EXPECT_FLOAT_EQ(rig.x(), 10.0f);
}

TEST(CameraRigTest, ChangeDuringABlendBlendsOnFromWhereTheViewIs) {
    Rig rig;
    rig.brain.SetDefaultBlend({CameraBlend::Style::Linear, 1.0f});
    VirtualCamera& a = rig.Add("A", {0, 0, 0});
    rig.world.Frame();
    VirtualCamera& b = rig.Add("B", {10, 0, 0});
    rig.world.Frame();
    rig.world.Step(0.5);
    EXPECT_NEAR(rig.x(), 5.0f, 1e-3f);
    b.SetEnabled(false);
    rig.world.Frame();
    EXPECT_EQ(rig.brain.activeVirtualCamera(), &a);
    // The new blend starts from the mixed view at 5. Starting from B's own place would make the
    // view jump to 10.
    EXPECT_NEAR(rig.x(), 5.0f, 1e-3f);
    // Half of the new 1 s blend covers half the way from 5 to A's 0.
    rig.world.Step(0.5);
    EXPECT_NEAR(rig.x(), 2.5f, 1e-3f);
}

TEST(CameraRigTest, FollowAndLookAtTargetsAndLens) {
    Rig rig;
    GameObject& player = rig.world.Create("Player");
    player.transform().SetPosition({5, 0, 5});
    VirtualCamera& vcam = rig.Add("Follow", {0, 0, 0});
    vcam.SetFollow(&player.transform());
    vcam.SetLookAt(&player.transform());
    vcam.SetFollowOffset({0, 10, -10});
    vcam.lens().farClipPlane = 300;
    rig.world.Frame();
    // The target's place plus the offset: (5, 0, 5) + (0, 10, -10).
    EXPECT_EQ(rig.camera.transform().position(), Vector3(5, 10, -5));
    Vector3 forward = rig.camera.transform().forward();
    // From (5, 10, -5) to the player is (0, -10, 10), and two unit vectors with a dot product of 1
    // point the same way.
    EXPECT_NEAR(glm::dot(forward, Vec::Normalized(Vector3(0, -1, 1))), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.camera.farClipPlane(), 300.0f);

    player.transform().SetPosition({8, 0, 5});
    rig.world.Frame();
    EXPECT_EQ(rig.camera.transform().position(), Vector3(8, 10, -5));
    // Without its target the virtual camera falls back to its own position, where Add put it.
    DestroyImmediate(&player);
    rig.world.Frame();
    EXPECT_EQ(rig.camera.transform().position(), Vector3(0, 0, 0));
}

TEST(CameraRigTest, NoiseScalesWithItsGainsAndIsDeterministic) {
    // Runs a noisy camera for a number of frames and gives the view's offset from the camera.
    auto offsetAfter = [](float amplitudeGain, float frequencyGain, float sampleOffset,
                          int frames = 20) {
        // The virtual camera sits at the origin without a target, so the real camera's position is
        // the noise offset itself.
        Rig rig;
        VirtualCamera& vcam = rig.Add("Shaky", {0, 0, 0});
        auto& noise = vcam.gameObject().AddComponent<NoisePerlin>();
        noise.PositionAmplitude = Vector3(1.0f);
        noise.AmplitudeGain = amplitudeGain;
        noise.FrequencyGain = frequencyGain;
        noise.SampleOffset = sampleOffset;
        rig.world.Frames(frames);
        return rig.camera.transform().position();
    };
    Vector3 base = offsetAfter(1, 1, 0);
    EXPECT_GT(Vec::Magnitude(base), 0.01f);
    // Exact equality across two separate worlds: the noise may depend on its settings and the
    // frames run, not on the wall clock or a random seed.
    EXPECT_EQ(offsetAfter(1, 1, 0), base);
    EXPECT_NE(offsetAfter(1, 1, 3.7f), base);
    EXPECT_EQ(offsetAfter(0, 1, 0), Vector3(0.0f));
    Vector3 doubled = offsetAfter(2, 1, 0);
    // The gain scales the offset linearly, so twice the gain moves the view twice as far in the
    // same direction.
    EXPECT_NEAR(Vec::Distance(doubled, base * 2.0f), 0.0f, 1e-5f);
    EXPECT_EQ(offsetAfter(1, 0, 0, 5), offsetAfter(1, 0, 0, 30));  // the noise stands still
}

}  // namespace
}  // namespace engine
