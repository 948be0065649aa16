/*
 * Registers the content scenes in a test world, loads the vision scene by name and runs two
 * frames. It then finds the two example components on the scene's root objects and reads what they
 * produced: cone angles, a reflected line and debug lines.
 */
#include <gtest/gtest.h>

#include "content/devtools/VisionSceneBuilder.h"
#include "content/scenes/SceneRegistry.h"
#include "devtools/vision/FovExampleLast.h"
#include "devtools/vision/ReflectExample.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/DebugLines.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestWorld.h"

namespace Glimmets::Content {
namespace {

// Looks at root objects only, so a component on a child is not found. The first match wins; none
// gives null.
template <class T>
T* InScene(engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (auto* found = root->GetComponent<T>())
            return found;
    return nullptr;
}

TEST(VisionSceneTest, LoadsByNameWithThePrototypesAtWork) {
    engine::testing::TestWorld world;
    RegisterScenes(world.engine());
    ASSERT_TRUE(world.engine().scenes().LoadScene(kVisionScene));
    // LoadScene only accepts the request. The scene is built during a frame.
    world.Frames(2);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
    auto* scene = world.engine().scenes().GetSceneByName(kVisionScene);
    ASSERT_TRUE(scene);

    auto* cone = InScene<FovExampleLast>(*scene);
    ASSERT_TRUE(cone);
    EXPECT_FLOAT_EQ(cone->Angles().front(), -22);
    EXPECT_TRUE(cone->transform().Find(FovExampleLast::kFarCone));

    auto* aim = InScene<ReflectExample>(*scene);
    ASSERT_TRUE(aim && aim->lineRenderer);
    const auto& points = aim->lineRenderer->positions();
    ASSERT_GE(points.size(), 3u);
    EXPECT_NEAR(points[1].z, 7.5f, 1e-4f) << "on the bush";
    // From 7.5 back to -15 makes 22.5 units of line after the bounce.
    EXPECT_NEAR(points[2].z, -15, 1e-4f) << "back from the bush for the rest of the length";

    EXPECT_FALSE(world.engine().Module<engine::DebugLines>().lines().empty());
}

}  // namespace
}  // namespace Glimmets::Content
