/*
 * Checks that colliders stay in step with their transforms when the hierarchy above them changes.
 * Each test places a small sphere under some parent, rearranges or moves the ancestors, and then
 * probes points in space to see where the collider is. A probe at the new place is often paired
 * with one at the old place, so that a stale collider is noticed. Many probes follow a transform
 * change without a frame between, so queries must pick up pending moves themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::AddSphere;
using testing::Place;

// The probe is small against the distances of 5 or more used here, so it cannot touch a sphere of
// radius 0.5 standing at another tested place.
bool ColliderAt(const Vector3& point) {
    return Physics::CheckSphere(point, 0.1f);
}

TEST(ColliderSyncTest, AColliderAddedUnderAMovedParentMovesWithIt) {
    testing::TestWorld world;
    GameObject& parent = Place(world, "parent", {0, 0, 10});
    world.Frame();
    parent.transform().SetPosition({0, 0, 20});
    GameObject& child = world.Create("child", &parent);
    GameObject& grandchild = world.Create("grandchild", &child);
    grandchild.transform().SetLocalPosition({0, 5, 0});
    AddSphere(grandchild, 0.5f);
    // The parent moved after the last frame and two levels lie between, yet the new sphere must
    // start from the parent's current place: 20 along z plus its own 5 up.
    EXPECT_TRUE(ColliderAt({0, 5, 20}));

    parent.transform().SetPosition({30, 0, 0});
    EXPECT_TRUE(ColliderAt({30, 5, 0}));
    EXPECT_FALSE(ColliderAt({0, 5, 20}));
}

// A collider on "mover" under "first" at the origin; after each move in the hierarchy it is
// somewhere under "second" (10 along z), keeping its place, and follows "second" only.
TEST(ColliderSyncTest, CollidersFollowTheAncestorsTheyHaveNow) {
    struct Scene {
        GameObject& first;
        GameObject& second;
        GameObject& mover;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> move;
    };
    const Case cases[] = {
        {"under another parent",
         [](Scene& s) { s.mover.transform().SetParent(&s.second.transform()); }},
        {"through the scene root",
         [](Scene& s) {
             s.mover.transform().SetParent(nullptr);
             s.mover.transform().SetParent(&s.second.transform());
         }},
        {"with its parent",
         [](Scene& s) {
             // Here the mover's direct parent stays the same and only the grandparent changes, so
             // the link to "first" must be dropped further up the chain.
             GameObject& middle = GameObject::Create("middle", &s.first);
             s.mover.transform().SetParent(&middle.transform());
             middle.transform().SetParent(&s.second.transform());
         }},
        {"while inactive",
         [](Scene& s) {
             // The change of parent happens while the collider is inactive, so it must take up its
             // new ancestors when it is activated again.
             s.mover.SetActive(false);
             s.mover.transform().SetParent(&s.second.transform());
             s.mover.SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestWorld world;
        Scene scene{Place(world, "first", {0, 0, 0}), Place(world, "second", {0, 0, 10}),
                    world.Create("mover")};
        // With false the world place is not kept. The moves in the cases leave it out, and there
        // the mover stays where it is.
        scene.mover.transform().SetParent(&scene.first.transform(), false);
        AddSphere(scene.mover, 0.5f);
        world.Frame();
        c.move(scene);
        world.Frame();

        // The mover stayed at z = 0 under a parent at 10, an offset of -10, so moving that parent
        // to 20 must bring it to 10.
        scene.second.transform().SetPosition({0, 0, 20});
        EXPECT_TRUE(ColliderAt({0, 0, 10}));
        EXPECT_FALSE(ColliderAt({0, 0, 0}));
        scene.first.transform().SetPosition({0, 0, 40});
        EXPECT_TRUE(ColliderAt({0, 0, 10}));
        // A leftover link to the former parent would have carried the sphere here.
        EXPECT_FALSE(ColliderAt({0, 0, 40}));
    }
}

TEST(ColliderSyncTest, AColliderDestroyedAfterAMoveIsGoneFromEveryFormerAncestor) {
    testing::TestWorld world;
    GameObject& first = Place(world, "first", {0, 0, 0});
    GameObject& second = Place(world, "second", {0, 0, 10});
    GameObject& mover = world.Create("mover", &first);
    AddSphere(mover, 0.5f);
    mover.transform().SetParent(&second.transform());
    // Destroyed before any frame could settle the change of parent. Both ancestors then move,
    // which would reveal a reference kept by either.
    DestroyImmediate(&mover);
    first.transform().SetPosition({5, 0, 0});
    second.transform().SetPosition({5, 0, 10});
    EXPECT_FALSE(ColliderAt({5, 0, 0}));
    EXPECT_FALSE(ColliderAt({5, 0, 10}));
}

}  // namespace
}  // namespace engine
