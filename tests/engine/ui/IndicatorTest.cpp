/*
 * Places a target around a main camera and checks which of its two indicators is drawn and where
 * on the screen. The on-screen marker and the off-screen arrow share one target and one renderer,
 * and are expected to take turns as the target enters or leaves the view. Setup order matters: an
 * indicator needs a renderer before its Init succeeds, and it is not drawn until then.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/OnScreenIndicator.h"

namespace engine {
namespace {

// A main camera at the origin looking along +z over the 1920 x 1080 screen, a renderer with a
// 40 pixel margin, and a target with both indicators initialised and shown.
struct IndicatorScene {
    // Must stay the first member: those below are created from it, in declaration order.
    testing::TestWorld world;
    GameObject& cameraObject = world.Create("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    IndicatorRenderer& renderer = world.Create("Hud").AddComponent<IndicatorRenderer>();
    GameObject& target = world.Create("Target");
    OnScreenIndicator& marker = target.AddComponent<OnScreenIndicator>();
    OffScreenIndicator& arrow = target.AddComponent<OffScreenIndicator>();

    IndicatorScene() {
        cameraObject.SetTag("MainCamera");
        for (TargetIndicator* indicator :
             {static_cast<TargetIndicator*>(&marker), static_cast<TargetIndicator*>(&arrow)}) {
            indicator->RegisterRenderer(renderer);
            indicator->Init();
        }
    }
};

TEST(IndicatorTest, MarkerWhileOnScreenArrowAtTheEdgeOtherwise) {
    struct Case {
        const char* name;
        Vector3 target;
        bool onScreen;
        Vector2 arrow;
        float angle;
    };
    // The 40 pixel margin limits the arrow to x 40 to 1880 and y 40 to 1040. Angles run
    // counterclockwise from the right, so up is 90 and down is -90. A target behind the camera
    // keeps its own side, left here, although dividing by a negative depth would mirror it.
    // Straight behind has no side, and the arrow goes to the bottom.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true, {}, 0},
        {"far right", {100, 0, 10}, false, {1880, 540}, 0},
        {"far up", {0, 100, 10}, false, {960, 1040}, 90},
        {"behind on the left", {-5, 0, -10}, false, {40, 540}, 180},
        {"straight behind", {0, 0, -10}, false, {960, 40}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndicatorScene scene;
        scene.target.transform().SetPosition(c.target);
        EXPECT_EQ(scene.marker.IsTargetOnScreen(), c.onScreen);
        EXPECT_EQ(scene.marker.IsDrawn(), c.onScreen);
        EXPECT_EQ(scene.arrow.IsDrawn(), !c.onScreen);
        if (c.onScreen) {
            EXPECT_NEAR(scene.marker.TargetScreenPoint()->x, 960, 1e-3);
            EXPECT_NEAR(scene.marker.TargetScreenPoint()->y, 540, 1e-3);
            // The arrow fields of an on-screen row are only fillers, so they are not compared.
            continue;
        }
        EXPECT_NEAR(scene.arrow.arrowPosition().x, c.arrow.x, 1e-2);
        EXPECT_NEAR(scene.arrow.arrowPosition().y, c.arrow.y, 1e-2);
        EXPECT_NEAR(scene.arrow.arrowAngle(), c.angle, 1e-3);
    }
}

TEST(IndicatorTest, DrawsOnlyWhenInitialisedAndShown) {
    IndicatorScene scene;
    scene.target.transform().SetPosition({0, 2, 10});
    // The offset cancels the target's height of 2, so the tracked point is (0, 0, 10), which
    // projects to the screen centre at y 540.
    scene.marker.SetWorldOffset({0, -2, 0});
    EXPECT_NEAR(scene.marker.TargetScreenPoint()->y, 540, 1e-3);
    scene.marker.ShowIndicator(false);
    EXPECT_FALSE(scene.marker.IsDrawn());
    scene.marker.ShowIndicator(true);
    EXPECT_TRUE(scene.marker.IsDrawn());

    GameObject& other = scene.world.Create("Other");
    other.transform().SetPosition({1, 1, 10});
    auto& unready = other.AddComponent<OnScreenIndicator>();
    unready.SetIconStyle("enemy");
    EXPECT_FALSE(unready.Init());
    EXPECT_TRUE(scene.world.log().Contains(LogLevel::Error, "has no renderer"));
    EXPECT_FALSE(unready.IsDrawn());
    EXPECT_FALSE(unready.TargetScreenPoint());
    // Registering a renderer after a failed Init is not enough; Init has to be called again.
    unready.RegisterRenderer(scene.renderer);
    EXPECT_FALSE(unready.IsDrawn());
    EXPECT_TRUE(unready.Init());
    EXPECT_TRUE(unready.IsDrawn());

    // Without an active main camera the marker goes away, and the arrow does not take its place.
    scene.cameraObject.SetActive(false);
    EXPECT_FALSE(scene.marker.IsDrawn());
    EXPECT_FALSE(scene.arrow.IsDrawn());
}

}  // namespace
}  // namespace engine
