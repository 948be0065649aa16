/*
 * Checks the camera's conversions between world, viewport and screen, its pixel rectangle, and the
 * choice of the main camera. Expected points are worked out from a 1920 by 1080 screen, a 60
 * degree vertical field of view and an orthographic half height of 5, so a change to those
 * defaults breaks the numbers here. Conversions are checked forwards, backwards and through a ray,
 * which must agree with each other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/Quaternions.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// Used for pixels, viewport fractions and world units alike.
constexpr float kScreenTolerance = 1e-3f;

using testing::ExpectNear;

TEST(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 rightEdge;  // the world point that lands on the screen's right edge, centre height
    };
    // Half of the 60 degree vertical angle gives the half height at distance 10, about 5.77, and
    // the 16:9 aspect widens it to about 10.26. The orthographic edge below is 5 * 16 / 9, about
    // 8.89, at whatever distance.
    const float halfWidthAt10 = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f * 16.0f / 9.0f;
    const Case cases[] = {
        {"perspective", false, {halfWidthAt10, 0, 0}},
        {"orthographic", true, {5.0f * 16.0f / 9.0f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestWorld world;
        Camera& camera = world.Create("Camera").AddComponent<Camera>();
        // Puts the plane z = 0 exactly 10 in front of the camera, which is the depth that the
        // converted points carry as their z.
        camera.transform().SetPosition({0, 0, -10});
        camera.SetOrthographic(c.orthographic);

        ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {960, 540, 10}, kScreenTolerance);
        ExpectNear(camera.WorldToScreenPoint(c.rightEdge), {1920, 540, 10}, kScreenTolerance);
        ExpectNear(camera.WorldToViewportPoint(c.rightEdge), {1, 0.5f, 10}, kScreenTolerance);
        ExpectNear(camera.ScreenToWorldPoint({1920, 540, 10}), c.rightEdge, kScreenTolerance);
        ExpectNear(camera.ViewportToWorldPoint({1, 0.5f, 10}), c.rightEdge, kScreenTolerance);
        Ray ray = camera.ScreenPointToRay({960, 540});
        // The ray starts on the near clip plane, not at the camera's own position.
        ExpectNear(ray.origin(), {0, 0, -10 + camera.nearClipPlane()}, kScreenTolerance);
        ExpectNear(ray.direction(), {0, 0, 1}, kScreenTolerance);

        // A turned camera converts through its pose, and points round-trip.
        camera.transform().SetRotation(Quat::Euler(20, 35, 0));
        Vector3 point(1.5f, -2.0f, 4.0f);
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point)), point,
                   kScreenTolerance);
        // Turning the screen point into a Vector2 drops its depth, so the ray knows the direction
        // to the point but not how far away it is.
        Ray through = camera.ScreenPointToRay(Vector2(camera.WorldToScreenPoint(point)));
        // Projecting onto the unit direction finds the nearest place on the ray; it matches the
        // point only if the ray really passes through it.
        float along = glm::dot(point - through.origin(), through.direction());
        ExpectNear(through.GetPoint(along), point, kScreenTolerance);
    }
}

TEST(CameraTest, ViewportRectSetsThePixelRect) {
    testing::TestWorld world;
    Camera& camera = world.Create("Camera").AddComponent<Camera>();
    // 0.5 + 0.8 would reach past the right edge, so the width is cut to 0.5.
    camera.SetRect({0.5f, 0, 0.8f, 1});
    EXPECT_EQ(camera.rect(), Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(camera.pixelRect(), Rect(960, 0, 960, 1080));
    EXPECT_EQ(camera.pixelWidth(), 960);
    EXPECT_FLOAT_EQ(camera.aspect(), 960.0f / 1080.0f);
    // A point straight ahead lands in the middle of the camera's own rectangle, not of the screen:
    // 960 + 960 / 2 = 1440.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {1440, 540, 10}, kScreenTolerance);
    // The pixel rectangle follows the new resolution without the viewport rectangle being set
    // again.
    Screen::SetResolution(1000, 500);
    EXPECT_EQ(camera.pixelRect(), Rect(500, 0, 500, 500));

    // Out-of-range angles are clamped, here to the upper limit of 179.
    camera.SetFieldOfView(400);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    camera.SetBackgroundColor(Color::black);
    EXPECT_EQ(camera.backgroundColor(), Color::black);
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    testing::TestWorld world;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& plain = world.Create("Plain");
    // Enabled before the others but without the tag, so it must be passed over.
    plain.AddComponent<Camera>();
    GameObject& first = world.Create("First");
    first.SetTag("MainCamera");
    Camera& firstCamera = first.AddComponent<Camera>();
    GameObject& second = world.Create("Second");
    second.SetTag("MainCamera");
    Camera& secondCamera = second.AddComponent<Camera>();

    EXPECT_EQ(Camera::main(), &firstCamera);
    first.SetActive(false);
    EXPECT_EQ(Camera::main(), &secondCamera);
    // Enabling again puts the first camera behind the second, so the order is that of enabling,
    // not of creation.
    first.SetActive(true);
    EXPECT_EQ(Camera::main(), &secondCamera);
    secondCamera.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &firstCamera);
    // The untagged camera and the first one; the disabled second is left out.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    // The tag is looked at when main is asked for, so changing it later counts too.
    first.SetTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
