/*
 * Checks how anchors, pivot, size and canvas scale turn into rects and positions, and how screen
 * points map to local points and back. Rects and local points are in canvas units measured from
 * the element's pivot, while screen points are pixels, so the canvas scale and the camera link the
 * two. Resolution changes go through the static Screen interface and must reach a canvas that
 * already exists.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/Quaternions.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiScene;

constexpr float kRectTolerance = 1e-3f;

using testing::ExpectNear;

TEST(UiRectTransformTest, AnchorsPivotAndSizeGiveTheRect) {
    testing::TestWorld world;
    RectTransform& parent = RectTransform::Of(world.Create("parent"));
    parent.SetSizeDelta({400, 200});
    RectTransform& child = RectTransform::Of(world.Create("child", &parent.gameObject()));
    // These anchors stretch the child across the parent's width and pin it to the bottom edge. Its
    // width is 400 - 20 = 380, and its height is the plain 50.
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 0});
    child.SetPivot({0, 0});
    child.SetSizeDelta({-20, 50});
    child.SetAnchoredPosition({10, 5});

    EXPECT_EQ(child.rect(), Rect(0, 0, 380, 50));
    // The parent's bottom left corner is at (-200, -100) from its centre; adding the anchored (10,
    // 5) gives (-190, -95).
    ExpectNear(Vector2(child.transform().localPosition()), {-190, -95}, kRectTolerance);
    ExpectNear(child.anchoredPosition(), {10, 5}, kRectTolerance);

    // Stretched children follow a resize, keeping their anchored position.
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(child.rect(), Rect(0, 0, 580, 50));
    ExpectNear(child.anchoredPosition(), {10, 5}, kRectTolerance);
    ExpectNear(Vector2(child.transform().localPosition()), {-290, -145}, kRectTolerance);

    // Moving the transform moves the element.
    child.transform().Translate({3, 4, 0});
    ExpectNear(child.anchoredPosition(), {13, 9}, kRectTolerance);

    // The anchors still span the parent's 600, so a width of 100 needs a size delta of 100 - 600 =
    // -500.
    child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child.rect().width, 100);
    EXPECT_FLOAT_EQ(child.sizeDelta().x, -500);
}

TEST(UiRectTransformTest, ScreenPointToLocalPointOnAScaledCanvas) {
    // A canvas scaled by 2: 1920 x 1080 pixels against a 960 x 540 reference.
    struct Case {
        const char* name;
        RenderMode mode;
        bool orthographic;
    };
    const Case cases[] = {
        {"overlay", RenderMode::ScreenSpaceOverlay, false},
        {"camera, perspective", RenderMode::ScreenSpaceCamera, false},
        {"camera, orthographic", RenderMode::ScreenSpaceCamera, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves the screen at 1280 x 720, and this one again expects 1920 x
        // 1080, so each case needs a new world.
        UiScene ui;
        Camera& camera = ui.world.Create("Camera").AddComponent<Camera>();
        // An off-centre camera makes a conversion that ignores the camera's position fail.
        camera.transform().SetPosition({3, 1, -20});
        camera.SetOrthographic(c.orthographic);
        auto& scaler = ui.canvasObject.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({960, 540});
        // Both axes give the same ratio, 2 here and 4/3 after the resize, so the match value does
        // not affect the result.
        scaler.SetMatchWidthOrHeight(0.5f);
        ui.canvas.SetRenderMode(c.mode);
        ui.canvas.SetWorldCamera(&camera);
        // Taken after the mode and camera are set, so that the conversions below use the view
        // belonging to that mode.
        const Camera* view = ui.canvas.eventCamera();
        EXPECT_FLOAT_EQ(ui.canvas.scaleFactor(), 2.0f);

        RectTransform& centred = ui.AddImage("centred", {100, 50}, {200, 100}).rectTransform();
        RectTransform& corner = ui.AddImage("corner", {0, 0}, {100, 50}).rectTransform();
        corner.SetAnchorMin({1, 0});
        corner.SetAnchorMax({1, 0});
        corner.SetPivot({1, 0});
        corner.SetAnchoredPosition({-10, 10});

        Vector2 local;
        // The centre lies at 960 + 100 * 2 = 1160 and 540 + 50 * 2 = 640. The point is (20, 10)
        // pixels from it, which is (10, 5) in canvas units.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(centred, {1180, 650},
                                                                             view, local));
        ExpectNear(local, {10, 5}, kRectTolerance);
        // The pivot is the element's bottom right corner at (1900, 20), so the point is (-20, 10)
        // pixels away, or (-10, 5) units.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(corner, {1880, 30},
                                                                             view, local));
        ExpectNear(local, {-10, 5}, kRectTolerance);
        ExpectNear(RectTransformUtility::WorldToScreenPoint(view, centred.transform().position()),
                   {1160, 640}, kRectTolerance);
        // The 100 x 50 element covers 200 x 100 pixels and ends at x 1900, so it starts at 1700.
        ExpectNear(corner.screenRect().position(), {1700, 20}, kRectTolerance);
        ExpectNear(corner.screenRect().size(), {200, 100}, kRectTolerance);

        // A new screen size rescales the canvas; the corner element stays in its corner.
        Screen::SetResolution(1280, 720);
        EXPECT_NEAR(ui.canvas.scaleFactor(), 4.0f / 3.0f, 1e-5f);
        ExpectNear(RectTransformUtility::WorldToScreenPoint(view, corner.transform().position()),
                   {1280 - 10 * 4.0f / 3.0f, 10 * 4.0f / 3.0f}, kRectTolerance);
    }
}

TEST(UiRectTransformTest, ScreenPointConversionFailsWhenThePlaneIsMissed) {
    UiScene ui;
    Vector2 local;
    RectTransform& edgeOn = ui.AddImage("edge-on", {0, 0}).rectTransform();
    // Turned by 90 degrees, the plane runs parallel to the view direction and the ray has no
    // single point to hit.
    edgeOn.transform().SetRotation(Quat::Euler(0, 90, 0));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(edgeOn, {960, 540},
                                                                          nullptr, local));

    Camera& camera = ui.world.Create("Camera").AddComponent<Camera>();
    GameObject& behind = ui.world.Create("WorldCanvas");
    behind.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
    // The camera looks along +z from the origin, so this plane is behind it. The same call
    // succeeds once the canvas moves to z 5.
    behind.transform().SetPosition({0, 0, -5});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        RectTransform::Of(behind), {960, 540}, &camera, local));
    behind.transform().SetPosition({0, 0, 5});
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        RectTransform::Of(behind), {960, 540}, &camera, local));
    ExpectNear(local, {0, 0}, kRectTolerance);
}

TEST(UiRectTransformTest, ScalerBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // For 1920 x 2160 the ratios are 2 by width and 4 by height. Blending halfway in log space
    // gives 2 to the power 1.5, or 2.828427, where a plain average would give 3.
    const Case cases[] = {
        {{1920, 1080}, 0.0f, 2.0f},  // by width
        {{1920, 2160}, 1.0f, 4.0f},  // by height
        {{1920, 2160}, 0.5f, 2.828427f},
        {{1920, 2160}, 7.0f, 4.0f},  // match clamped to 1
    };
    for (const Case& c : cases) {
        testing::TestWorld world;
        Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        GameObject& object = world.Create("Canvas");
        Canvas& canvas = object.AddComponent<Canvas>();
        auto& scaler = object.AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({960, 540});
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        ExpectNear(RectTransform::Of(object).rect().size(), c.screen / c.scale, kRectTolerance);
    }
}

TEST(UiRectTransformTest, BadScaleSettingsAreRefused) {
    UiScene ui;
    ui.canvas.SetScaleFactor(0.0f);
    EXPECT_FLOAT_EQ(ui.canvas.scaleFactor(), 1.0f);
    auto& scaler = ui.canvasObject.AddComponent<CanvasScaler>();
    // A zero width can't serve as a divisor for the scale, so the reference size stays at 800 x
    // 600.
    scaler.SetReferenceResolution({0, 600});
    EXPECT_EQ(scaler.referenceResolution(), Vector2(800, 600));
    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::width(), 1920);
    // These are totals for the three refused calls above, so one more bad setting before this
    // point would change them.
    EXPECT_EQ(ui.world.log().Count(LogLevel::Warning), 2);
    EXPECT_EQ(ui.world.log().Count(LogLevel::Error), 1);

    // Disabling the scaler puts the scale back to 1; the 800 x 600 reference would give 2.4 by
    // width and 1.8 by height.
    scaler.SetEnabled(false);
    EXPECT_FLOAT_EQ(ui.canvas.scaleFactor(), 1.0f);
}

}  // namespace
}  // namespace engine
