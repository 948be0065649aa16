/*
 * Feeds the physics engine shapes, poses, query arguments and character motions that are zero,
 * negative, NaN or infinite, and expects them to be refused with a logged error while the world
 * goes on working. Shapes and queries come from tables: a callable builds the collider or runs the
 * query, and a loop checks the outcome and then the log of the TestWorld. Queries take no world
 * argument, so a TestWorld has to be alive before one is made. Where errors are counted exactly,
 * the log must hold nothing from earlier steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/math/Quaternions.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::AddCapsule;
using testing::AddSphere;
using testing::Place;

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// One unusable shape. The collider comes back as its base type so that a single loop can check
// boxes, spheres, capsules and characters alike; error is matched as a part of the logged text.
struct ShapeCase {
    const char* name;
    std::function<Collider&(GameObject&)> make;
    const char* error;
};

TEST(PhysicsBadInputTest, DegenerateShapesAreLeftOutWithAnError) {
    const ShapeCase cases[] = {
        {"zero box",
         [](GameObject& o) -> Collider& {
             return AddBox(o, {0, 1, 1});
         },
         "size must be positive"},
        {"negative box",
         [](GameObject& o) -> Collider& {
             return AddBox(o, {1, -1, 1});
         },
         "size must be positive"},
        {"zero sphere", [](GameObject& o) -> Collider& { return AddSphere(o, 0); },
         "radius must be positive"},
        {"NaN sphere", [](GameObject& o) -> Collider& { return AddSphere(o, kNaN); },
         "radius must be positive"},
        {"flat capsule", [](GameObject& o) -> Collider& { return AddCapsule(o, 0.5f, 0); },
         "height must be positive"},
        {"thin capsule", [](GameObject& o) -> Collider& { return AddCapsule(o, -0.5f, 2); },
         "radius must be positive"},
        {"infinite character",
         [](GameObject& o) -> Collider& {
             auto& c = o.AddComponent<CharacterController>();
             c.SetRadius(kInf);
             return c;
         },
         "radius must be positive"},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, because several cases expect the same text and an error left
        // by an earlier one would satisfy the check.
        testing::TestWorld world;
        Collider& collider = c.make(Place(world, "bad", {0, 0, 5}));
        EXPECT_FALSE(collider.IsInWorld());
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, c.error));
        // The ray runs along +z through z = 5, where the object stands, so a hit would mean that
        // the shape got into the world after all.
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
        EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1).empty());
    }
}

TEST(PhysicsBadInputTest, AColliderComesBackOnceItsShapeAndPoseAreValid) {
    testing::TestWorld world;
    GameObject& object = Place(world, "box", {0, 0, 5});
    BoxCollider& box = AddBox(object, {0, 0, 0});
    EXPECT_FALSE(box.IsInWorld());
    // A valid size is enough to bring the box in: neither a frame nor a query is needed in
    // between.
    box.SetSize({1, 1, 1});
    EXPECT_TRUE(box.IsInWorld());

    // A zero scale on one axis flattens a box whose own size is valid. The ray is cast before
    // IsInWorld is asked, so the collider is only required to be out once a query has run.
    object.transform().SetLocalScale({1, 0, 1});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    EXPECT_FALSE(box.IsInWorld());
    object.transform().SetLocalScale({1, 1, 1});
    object.transform().SetPosition({kNaN, 0, 5});
    // Drops what the zero size and zero scale logged, so that the count below covers the NaN
    // position alone.
    world.log().Clear();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    // Reported once, not on every query.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Collider on 'box': position is not finite"));

    object.transform().SetPosition({0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    world.Frames(3);
}

// Queries return an optional, a list or a bool; each lambda reduces its own to one bool.
struct QueryCase {
    const char* name;
    std::function<bool()> query;  // true when it found something
};

TEST(PhysicsBadInputTest, QueriesWithBadInputFindNothingAndSayWhy) {
    testing::TestWorld world;
    // Spans z 4 to 6, in the way of the rays and casts along +z, so a query that ignored its bad
    // argument could find it.
    AddBox(Place(world, "box", {0, 0, 5}), {2, 2, 2});
    const Vector3 nan3{kNaN, 0, 0};
    const QueryCase cases[] = {
        {"ray from NaN",
         [&] {
             return Physics::Raycast(nan3, {0, 0, 1}).has_value();
         }},
        {"ray towards NaN",
         [&] {
             return Physics::Raycast({0, 0, 0}, nan3).has_value();
         }},
        {"ray of NaN length",
         [&] {
             return Physics::Raycast({0, 0, 0}, {0, 0, 1}, kNaN).has_value();
         }},
        {"ray from infinity",
         [&] {
             return !Physics::RaycastAll({0, 0, -kInf}, {0, 0, 1}).empty();
         }},
        {"negative sphere cast",
         [&] {
             return Physics::SphereCast({0, 0, 0}, -1, {0, 0, 1}).has_value();
         }},
        {"NaN box cast",
         [&] {
             return !Physics::BoxCastAll({0, 0, 0}, {kNaN, 1, 1}, {0, 0, 1}).empty();
         }},
        {"box cast turned by NaN",
         [&] {
             return !Physics::BoxCastAll({0, 0, 0}, {1, 1, 1}, {0, 0, 1}, Quaternion(kNaN, 0, 0, 0))
                         .empty();
         }},
        {"zero overlap sphere",
         [&] {
             return !Physics::OverlapSphere({0, 0, 5}, 0).empty();
         }},
        {"flat overlap box",
         [&] {
             return !Physics::OverlapBox({0, 0, 5}, {1, 0, 1}).empty();
         }},
        {"check sphere at NaN", [&] { return Physics::CheckSphere(nan3, 1); }},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so without this the count of exactly one error would include
        // the cases before.
        world.log().Clear();
        EXPECT_FALSE(c.query());
        EXPECT_EQ(world.log().Count(LogLevel::Error), 1);
    }
    // The world still answers.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

TEST(PhysicsBadInputTest, CharacterControllerRefusesNonFiniteMotion) {
    testing::TestWorld world;
    GameObject& object = Place(world, "character", {0, 0, 0});
    auto& controller = object.AddComponent<CharacterController>();
    EXPECT_EQ(controller.Move({kNaN, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(controller.Move({0, kInf, 0}), CollisionFlags::None);
    // Checked with no frame in between. A NaN that reached the position would fail here, since NaN
    // equals nothing.
    EXPECT_EQ(object.transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "motion is not finite"));
}

}  // namespace
}  // namespace engine
