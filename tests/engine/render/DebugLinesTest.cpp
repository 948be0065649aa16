/*
 * Checks that debug lines last for one frame: a component draws the same ray in each update, and
 * the list must hold one line instead of piling up.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/render/DebugLines.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Draws a ray every frame for as long as it is enabled.
class RayDrawer : public Behaviour {
public:
    void Update() override { DebugLines::DrawRay({1, 0, 0}, {0, 0, 2}, Color::red); }
};

TEST(DebugLinesTest, KeepsTheLinesOfTheLastFrameOnly) {
    testing::TestWorld world;
    auto& drawer = world.Create("Drawer").AddComponent<RayDrawer>();
    auto& lines = world.engine().Module<DebugLines>();
    world.Frames(3);
    ASSERT_EQ(lines.lines().size(), 1u);
    EXPECT_EQ(lines.lines()[0].start, Vector3(1, 0, 0));
    // The second argument of DrawRay is an offset from the start, not an end point.
    EXPECT_EQ(lines.lines()[0].end, Vector3(1, 0, 2));
    EXPECT_EQ(lines.lines()[0].color.r, 1.0f);

    DebugLines::DrawLine({0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(lines.lines().size(), 2u) << "drawn between frames: part of the last frame";
    // With nothing drawing, the next frame drops both lines.
    drawer.SetEnabled(false);
    world.Frame();
    EXPECT_TRUE(lines.lines().empty());
}

}  // namespace
}  // namespace engine
