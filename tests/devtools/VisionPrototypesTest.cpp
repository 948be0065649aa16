/*
 * Checks the vision prototypes by comparing their meshes, debug lines and line points with
 * geometry worked out by hand. VisionTest owns the world and the helpers for placing box obstacles
 * and reading debug lines, and the fixtures derived from it build one prototype each. Tests set
 * the inputs, run a frame so that the prototype rebuilds its output, and then read it, so a change
 * to a target, obstacle or setting needs another frame before it can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "devtools/vision/ExampleDirection.h"
#include "devtools/vision/FovExample.h"
#include "devtools/vision/FovExampleLast.h"
#include "devtools/vision/FovExampleNew.h"
#include "devtools/vision/ReflectExample.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugLines.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathTestSupport.h"

namespace Glimmets {
namespace {

using engine::Vector3;
using engine::testing::ExpectNear;

// The local direction of a cone's ray at d degrees: (cos(d + 90), 0, sin(d + 90)).
Vector3 ConeDirection(float degrees) {
    // Adding 90 makes 0 degrees point along +z, since cos 90 = 0 and sin 90 = 1. Negative angles
    // lean towards +x: -15 gives cos 75, about 0.26, for x.
    const float rad = (degrees + 90) * engine::Mathf::Deg2Rad;
    return {std::cos(rad), 0, std::sin(rad)};
}

class VisionTest : public ::testing::Test {
protected:
    // Rays meet the box at its surface, half its size from the centre: a box centred at z = 5 with
    // depth 1 is hit at z = 4.5. The expected points below rest on this.
    engine::BoxCollider& Box(const Vector3& centre, const Vector3& size, const char* tag = "") {
        auto& object = world.Create("Box");
        object.SetTag(tag);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    const std::vector<engine::DebugLine>& Lines() {
        return world.engine().Module<engine::DebugLines>().lines();
    }

    engine::testing::TestWorld world;
};

class FovExampleLastTest : public VisionTest {
protected:
    FovExampleLast& Cone(bool twoLevels, float angle = 30, int precision = 60) {
        // Each call makes a new target and replaces the member, so cones from earlier calls keep
        // following their own targets.
        target = &world.Create("Target").transform();
        engine::BuildScope build;  // editor values are set before the cone wakes
        auto& cone = world.Create("Cone").AddComponent<FovExampleLast>();
        cone.target = target;
        cone.vision_angle = angle;
        cone.precision = precision;
        cone.show_two_levels = twoLevels;
        cone.cone_far_material = std::make_shared<engine::Material>("Far");
        return cone;
    }

    engine::Transform* target = nullptr;
};

TEST_F(FovExampleLastTest, HalfAngleRoundsToEvenAndTheStepHasAFloor) {
    struct Case {
        float angle;
        int precision;
        float first;
        float step;
        std::size_t count;
    };
    // The step is angle / precision but not below 0.01: 30 / 5000 = 0.006 is raised to 0.01, which
    // gives 30 / 0.01 + 1 = 3001 rays. At 45 degrees the 59th ray lies at -22 + 58 * 0.75 = 21.5,
    // and one more would overshoot 22.
    const Case cases[] = {
        {30, 60, -15, 0.5f, 61},     // the defaults
        {45, 60, -22, 0.75f, 59},    // 22.5 rounds to 22; 22 itself is passed over
        {5, 60, -2, 5.0f / 60, 49},  // 2.5 rounds to 2
        {30, 5000, -15, 0.01f, 3001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        SCOPED_TRACE(c.precision);
        auto& cone = Cone(false, c.angle, c.precision);
        world.Frame();
        const auto& angles = cone.Angles();
        ASSERT_GE(angles.size(), 2u);
        EXPECT_FLOAT_EQ(angles.front(), c.first);
        EXPECT_NEAR(angles[1] - angles[0], c.step, 1e-5);
        // One ray more or less is accepted, because rounding can put the last angle on either side
        // of the limit.
        EXPECT_NEAR(static_cast<double>(angles.size()), static_cast<double>(c.count), 1.0);
        EXPECT_LE(angles.back(), -c.first + 1e-3f);
        const auto& mesh = *cone.mesh->mesh();
        // Vertex 0 is the tip of the fan, so there is one vertex more than there are rays, and ray
        // i ends at vertex i + 1.
        ASSERT_EQ(mesh.vertexCount(), static_cast<int>(angles.size()) + 1);
        ExpectNear(mesh.vertices()[1], ConeDirection(c.first) * cone.vision_range);
    }
}

TEST_F(FovExampleLastTest, NearMeshIsAFanCutAtObstacles) {
    auto& cone = Cone(false);
    world.Frame();
    const auto& mesh = *cone.mesh->mesh();
    // 61 rays leave 60 gaps, each filled by one triangle from the tip to two neighbouring rays.
    EXPECT_EQ(mesh.triangles().size(), 3u * 60);
    EXPECT_EQ((std::vector<int>(mesh.triangles().begin(), mesh.triangles().begin() + 6)),
              (std::vector<int>{0, 2, 1, 0, 3, 2}));
    EXPECT_EQ(mesh.normals(), std::vector<Vector3>(62, Vector3(0, 1, 0)));
    EXPECT_EQ(mesh.uv(), std::vector<engine::Vector2>(62, engine::Vector2(0.0f)));
    EXPECT_FALSE(cone.gameObject().transform().Find(FovExampleLast::kFarCone));

    // The target turns to face +x and a wall stands 2 units ahead: the middle ray stops there.
    target->SetRotation(engine::Quat::Euler(0, 90, 0));
    target->SetPosition({1, 0, 1});
    Box({3.5f, 0, 1}, {1, 2, 0.2f});
    world.Frame();
    ExpectNear(cone.transform().position(), {1, 0, 1});
    // Vertex 31 belongs to ray 30, at -15 + 30 * 0.5 = 0 degrees. The wall's near face is at x =
    // 3.5 - 0.5 = 3, 2 units from the cone at x = 1. Vertices are local, so the hit lies on +z
    // although the cone faces +x. The mesh reference predates the move, so the cone must update
    // the same mesh in place.
    ExpectNear(mesh.vertices()[31], Vector3(0, 0, 2));
    ExpectNear(mesh.vertices()[1], ConeDirection(-15) * cone.vision_range);
    // The bounds follow: the farthest vertex is now the first ray past the wall, a few degrees off.
    EXPECT_LT(mesh.bounds().max().z, cone.vision_range - 0.005f);
    EXPECT_GT(mesh.bounds().max().z, cone.vision_range - 0.05f);
}

TEST_F(FovExampleLastTest, FarBandClosesWhereTheRayHitsBeforeTheInnerDistance) {
    auto& cone = Cone(true);
    Box({0, 0, 2}, {0.4f, 2, 0.2f});  // ahead, inside the near range of 3
    world.Frame();

    auto* far = cone.gameObject().transform().Find(FovExampleLast::kFarCone);
    ASSERT_TRUE(far);
    auto* renderer = far->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Far");
    EXPECT_EQ(renderer->sortingOrder, 1);
    EXPECT_FALSE(renderer->castShadows || renderer->receiveShadows ||
                 renderer->allowOcclusionWhenDynamic);

    const auto& band = *cone.mesh_far->mesh();
    // Each ray has two vertices, the inner one at an even index and the outer one right after it,
    // so ray 30 owns 60 and 61. The first six indices form the quad between ray 0 (vertices 0 and
    // 1) and ray 1 (vertices 2 and 3).
    ASSERT_EQ(band.vertexCount(), 2 * 61);
    EXPECT_EQ((std::vector<int>(band.triangles().begin(), band.triangles().begin() + 6)),
              (std::vector<int>{2, 3, 0, 0, 3, 1}));
    ExpectNear(band.vertices()[60], Vector3(0, 0, 3));  // middle ray, inner
    ExpectNear(band.vertices()[61], Vector3(0, 0, 3));  // outer: collapsed to the inner
    ExpectNear(band.vertices()[0], ConeDirection(-15) * 3.0f);
    ExpectNear(band.vertices()[1], ConeDirection(-15) * 5.0f);
    // The near fan stops the same ray at the box's front face, 2 - 0.1 = 1.9, while the far band
    // stays closed at 3.
    ExpectNear(cone.mesh->mesh()->vertices()[31], Vector3(0, 0, 1.9f));
    EXPECT_EQ(Lines().size(), 61u);
}

TEST_F(FovExampleLastTest, DestroysItselfOnceTheTargetIsGone) {
    auto& cone = Cone(true);
    engine::Ref<engine::GameObject> object = &cone.gameObject();
    world.Frame();
    // The target is gone at once, but the cone only notices during its next frame.
    engine::DestroyImmediate(&target->gameObject());
    world.Frame();
    EXPECT_FALSE(object);
}

TEST_F(VisionTest, FovExampleWithoutObstaclesIsAFullFanDownToMinusTheFieldOfView) {
    auto& object = world.Create("Fan");
    object.transform().SetPosition({2, 0, 3});
    auto& fan = object.AddComponent<FovExample>();
    world.Frame();
    const auto& vertices = fan._mesh->vertices();
    // The tip and 51 ray ends make 52 vertices. They are relative to the fan's own position, so
    // the first ray, at 0 degrees along +x, ends at (50, 0, 0) and not at (52, 0, 3).
    ASSERT_EQ(vertices.size(), 52u);
    ExpectNear(vertices[0], Vector3(0.0f));
    ExpectNear(vertices[1], Vector3(50, 0, 0));
    const float last = -50 * engine::Mathf::Deg2Rad;
    ExpectNear(vertices[51], Vector3(50 * std::cos(last), 0, 50 * std::sin(last)));
    EXPECT_EQ((std::vector<int>(fan._mesh->triangles().end() - 3, fan._mesh->triangles().end())),
              (std::vector<int>{0, 50, 51}));

    Box({12.5f, 0, 3}, {1, 2, 1});  // meets the first ray 10 units out
    world.Frame();
    // The box's near face is at x = 12.5 - 0.5 = 12 and the fan stands at x = 2, which leaves 10.
    ExpectNear(fan._mesh->vertices()[1], Vector3(10, 0, 0));
}

TEST_F(VisionTest, FovExampleWithoutRaysDrawsNothing) {
    auto& fan = world.Create("Fan").AddComponent<FovExample>();
    // Set before the first frame, so no fan is ever built from the default count.
    fan._rayCount = 0;
    world.Frame();
    world.Frame();
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "needs at least one ray"));
    EXPECT_EQ(fan._mesh->vertexCount(), 0);
}

class ReflectExampleTest : public VisionTest {
protected:
    void SetUp() override {
        auto& object = world.Create("Aim");
        line = &object.AddComponent<engine::LineRenderer>();
        aim = &object.AddComponent<ReflectExample>();
        aim->reflections = 3;
        aim->maxLength = 30;
        // Facing (1, 0, 1) from the origin.
        object.transform().SetRotation(engine::Quat::Euler(0, 45, 0));
    }

    engine::LineRenderer* line = nullptr;
    ReflectExample* aim = nullptr;
};

TEST_F(ReflectExampleTest, EndsAtTheFirstSurfaceThatIsNotABush) {
    Box({0, 0, 5}, {20, 2, 1});
    world.Frame();
    ASSERT_EQ(line->positionCount(), 2);
    ExpectNear(line->GetPosition(0), Vector3(0.0f));
    // The ray runs at 45 degrees, so x equals z when it meets the near face at z = 5 - 0.5 = 4.5.
    ExpectNear(line->GetPosition(1), Vector3(4.5f, 0, 4.5f));
}

TEST_F(ReflectExampleTest, BouncesOffABushUntilAnotherSurfaceOrTheLengthRunsOut) {
    Box({0, 0, 5}, {20, 2, 1}, "Bush");
    Box({10, 0, 0}, {1, 2, 20});
    world.Frame();
    ASSERT_EQ(line->positionCount(), 3);
    ExpectNear(line->GetPosition(1), Vector3(4.5f, 0, 4.5f));
    // The bounce turns z around and keeps x. From x = 4.5 to the wall's face at 9.5 the ray moves
    // 5 along x, so z falls by 5 as well, from 4.5 to -0.5.
    ExpectNear(line->GetPosition(2), Vector3(9.5f, 0, -0.5f));

    // Too short to reach the wall after the bounce: the last ray is repeated to its end.
    aim->maxLength = 4.5f * std::sqrt(2.0f) + 2;
    world.Frame();
    ASSERT_EQ(line->positionCount(), 4);
    // The length is shared by the whole path: the first leg uses 4.5 * sqrt(2), about 6.36, and
    // leaves 2. On a diagonal, 2 units change x and z by sqrt(2) each, so the path ends near
    // (5.91, 0, 3.09).
    const Vector3 end = Vector3(4.5f, 0, 4.5f) + Vector3(1, 0, -1) * std::sqrt(2.0f);
    ExpectNear(line->GetPosition(2), end);
    ExpectNear(line->GetPosition(3), end);
}

class FovExampleNewTest : public VisionTest {
protected:
    PvP::FovExampleNew& Indicator(float angle, float resolution) {
        auto& object = world.Create("View");
        object.transform().SetPosition({1, 0, 1});
        auto& view = object.AddComponent<PvP::FovExampleNew>();
        view.ViewAngle = angle;
        view.MeshResolution = resolution;
        return view;
    }
};

TEST_F(FovExampleNewTest, DrawsTheFanAroundTheDragWhileShown) {
    auto& view = Indicator(90, 0.05f);  // 4.5 lines round to 4
    view.OnValueChanged({2, 0}, 3);     // stick right: 90 degrees
    world.Frame();
    // The fan starts at 90 - 90 / 2 = 45 and steps by 90 / 4 = 22.5. Four lines end at 112.5, with
    // none drawn on the far edge at 135.
    const float angles[] = {45, 67.5f, 90, 112.5f};
    ASSERT_EQ(Lines().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Here 0 degrees is +z and 90 is +x, so sine gives x and cosine gives z, unlike in
        // ConeDirection. The lines are 10 long although the drag has length 2.
        const float rad = angles[i] * engine::Mathf::Deg2Rad;
        ExpectNear(Lines()[i].start, {1, 0, 1});
        ExpectNear(Lines()[i].end,
                   Vector3(1, 0, 1) + 10.0f * Vector3(std::sin(rad), 0, std::cos(rad)));
    }
    // A drag of zero hides the indicator, so the next frame draws no lines.
    view.OnValueChanged({0, 0}, 3);
    world.Frame();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(FovExampleNewTest, NoLinesWhenTheCountRoundsToZero) {
    auto& view = Indicator(1, 0.5f);  // 0.5 rounds to 0
    // Called directly with a drag that is not zero, so the empty result comes from the line count
    // of 1 * 0.5 alone.
    view.SetTelemetry({0, 1}, 3);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(FovExampleNewTest, DirFromAngleTurnsByTheDragUnlessGlobal) {
    auto& view = Indicator(90, 1);
    // The drag holds the stick's x and y. Pulled down it means 180 degrees, so angle 0 points
    // along -z. Pulled left it means -90, so 90 - 90 = 0 points along +z. A global angle ignores
    // the drag, and 90 stays +x.
    ExpectNear(view.DirFromAngle(0, false, {0, -1, 0}), {0, 0, -1});
    ExpectNear(view.DirFromAngle(90, false, {-1, 0, 0}), {0, 0, 1});
    ExpectNear(view.DirFromAngle(90, true, {-1, 0, 0}), {1, 0, 0});
}

TEST_F(VisionTest, ExampleDirectionDrawsFromTheTarget) {
    auto& direction = world.Create("Direction").AddComponent<ExampleDirection>();
    direction.target = &world.Create("Target").transform();
    direction.target->SetPosition({1, 0, 0});
    world.Frame();
    const float rad = 10 * engine::Mathf::Deg2Rad;
    const Vector3 v = 10.0f * Vector3(std::sin(rad), 0, std::cos(rad));
    ExpectNear(direction.normalizedVector, v);
    ASSERT_EQ(Lines().size(), 1u);
    // The target's position is scaled together with the vector: v is about (1.74, 0, 9.85), so the
    // line ends near (27.4, 0, 98.5).
    ExpectNear(Lines()[0].end, (Vector3(1, 0, 0) + v) * 10.0f);
    EXPECT_EQ(Lines()[0].color.g, 1.0f);
    EXPECT_EQ(Lines()[0].color.r, 0.0f);
}

}  // namespace
}  // namespace Glimmets
