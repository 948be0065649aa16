/*
 * Drives a capsule character against boxes and checks where it ends up. The fixture builds the
 * floor, one wall and the character, and the tests call Move and then read the position from the
 * transform. The checks allow at most a millimetre of overlap with a wall, and several also
 * require an unchanged height. Physics queries are made straight after moves and switches without
 * running a frame, so the controller's changes must be visible to them at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::Near;
using testing::Place;

// A character standing on a floor whose top is at y = 0, and a wall whose face is at x = 1.
class CharacterControllerTest : public ::testing::Test {
protected:
    CharacterControllerTest() {
        AddBox(Place(world, "floor", {0, -0.5f, 0}, "Ground"), {40, 1, 40});
        // Centred at x = 1.5 and 1 wide, the wall fills x from 1 to 2. Tests that pass through it
        // or approach it from behind depend on both faces.
        wall = &AddBox(Place(world, "wall", {1.5f, 1, 0}, "Wall"), {1, 2, 20});
        GameObject& body = Place(world, "character", {0, 0, 0}, "Player");
        controller = &body.AddComponent<CharacterController>();
        // With the centre 1 up and a height of 2, the capsule reaches from y = 0 to 2, so the
        // object's position is at its feet and y stays 0 on the floor.
        controller->SetCenter({0, 1, 0});
        controller->SetRadius(0.5f);
        controller->SetHeight(2);
    }

    Vector3 position() const { return controller->transform().position(); }
    // How far the character's capsule reaches into the wall.
    float IntoWall() const { return position().x + controller->radius() - 1; }

    // Whether the capsule overlaps any wall by more than a millimetre, tested as spheres along
    // its axis.
    bool InsideAWall() const {
        // With radius 0.5 and height 2 the capsule's inner axis runs from y = 0.5 to 1.5. The step
        // of 0.125 is exact in binary, so the last sphere at 1.5 is not lost to rounding.
        for (float y = 0.5f; y <= 1.5f; y += 0.125f)
            if (Physics::CheckSphere(position() + Vector3(0, y, 0), 0.499f,
                                     LayerMask::GetMask({"Wall"})))
                return true;
        return false;
    }

    testing::TestWorld world;
    BoxCollider* wall;
    CharacterController* controller;
};

TEST_F(CharacterControllerTest, StopsAtAWall) {
    CollisionFlags flags = controller->Move({5, 0, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_LE(IntoWall(), 1e-3f);
    // The lower bound makes sure the character really reached the wall: x must end between 0.48
    // and 0.501, not merely somewhere in front.
    EXPECT_GT(IntoWall(), -0.02f);
    EXPECT_EQ(position().y, 0);
    EXPECT_EQ(position().z, 0);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallKeepingItsHeight) {
    // Stops 0.1 short of contact, so the next move has to both hit the wall and slide. Its whole z
    // part of 1 must survive.
    controller->Move({0.4f, 0, 0});
    controller->Move({1, 0, 1});
    EXPECT_LE(IntoWall(), 1e-3f);
    EXPECT_NEAR(position().z, 1, 0.02f);
    EXPECT_EQ(position().y, 0);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, IsNeverLeftInsideAWallPushedIntoItFrameAfterFrame) {
    // The z parts add up to 0.05 - 0.3 + 0 + 0.25 = 0, so 50 rounds of the four pushes keep the
    // character beside the wall instead of walking it past the end.
    const Vector3 pushes[] = {{0.3f, 0, 0.05f},
                              {2, 0, -0.3f},
                              {0.01f, 0, 0},
                              {0.7f, 0, 0.25f}};  // no drift along the wall
    for (int frame = 0; frame < 200; ++frame) {
        controller->Move(pushes[frame % 4]);
        ASSERT_LE(IntoWall(), 1e-3f) << "frame " << frame;
        ASSERT_EQ(position().y, 0) << "frame " << frame;
    }
}

TEST_F(CharacterControllerTest, IsNeverLeftInsideTurnedWallsWhateverTheMotion) {
    wall->transform().SetRotation(Quat::Euler(0, 30, 0));
    AddBox(Place(world, "pillar", {-1.5f, 1, 1}, "Wall"), {1, 2, 1})
        .transform()
        .SetRotation(Quat::Euler(0, 45, 0));
    // A fixed seed gives the same motions on every run, so a failing frame can be repeated.
    // Unsigned overflow wraps by definition.
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Sixteen middle bits are scaled from 0..65535 to -1..1, which the caller stretches to at
        // most 1.5 per axis.
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f * 2 - 1;
    };
    for (int frame = 0; frame < 300; ++frame) {
        Vector3 before = position();
        Vector3 motion{next() * 1.5f, 0, next() * 1.5f};
        controller->Move(motion);
        // IntoWall assumes a face at x = 1, which a turned wall no longer has, so the overlap is
        // measured with spheres instead.
        ASSERT_FALSE(InsideAWall()) << "frame " << frame << " from " << before.x << ", " << before.z
                                    << " by " << motion.x << ", " << motion.z;
        ASSERT_EQ(position().y, 0) << "frame " << frame;
        // Keep it in the neighbourhood of the walls.
        if (glm::length(position()) > 4)
            controller->transform().SetPosition({0, 0, 0});
    }
}

TEST_F(CharacterControllerTest, StaysOutOfACorner) {
    AddBox(Place(world, "back wall", {0, 1, 1.5f}, "Wall"), {4, 2, 1});
    for (int i = 0; i < 20; ++i)
        controller->Move({0.3f, 0, 0.3f});
    EXPECT_LE(IntoWall(), 1e-3f);
    EXPECT_LE(position().z + 0.5f - 1, 1e-3f);
    // Contact with both walls is at 0.5, so these bounds prove that the character got into the
    // corner and was not held back early.
    EXPECT_GT(position().x, 0.45f);
    EXPECT_GT(position().z, 0.45f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfSomethingPlacedOverIt) {
    wall->transform().SetPosition({0.8f, 1, 0});  // face now at x = 0.3, inside the capsule
    // Even a move of zero must resolve an existing overlap. With the face at 0.3, x has to end at
    // -0.2 or less.
    controller->Move({0, 0, 0});
    EXPECT_LE(position().x + 0.5f - 0.3f, 1e-3f);
    EXPECT_EQ(position().y, 0);
}

TEST_F(CharacterControllerTest, PassesThroughTriggersAndIgnoredLayersAndItsOwnChildren) {
    wall->SetIsTrigger(true);
    controller->Move({3, 0, 0});
    EXPECT_NEAR(position().x, 3, 1e-4f);

    wall->SetIsTrigger(false);
    // The wall now fills x from 4 to 5, right across the move from 3 to 6, so only the ignored
    // layer pair lets the character through.
    wall->transform().SetPosition({4.5f, 1, 0});
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Wall"));
    controller->Move({3, 0, 0});
    EXPECT_NEAR(position().x, 6, 1e-4f);
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Wall"),
                                  false);

    GameObject& hitbox = world.Create("hitbox", &controller->gameObject());
    // The box surrounds the character's own capsule. If children counted as obstacles, the
    // character could not cover its full distance.
    AddBox(hitbox, {2, 2, 2});
    controller->Move({1, 0, 0});
    EXPECT_NEAR(position().x, 7, 1e-4f);
}

TEST_F(CharacterControllerTest, DisabledControllerDoesNotMoveAndTeleportsAreSeen) {
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(position(), Vector3(0, 0, 0));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning,
                                     "CharacterController.Move called on inactive controller"));
    // The character stood here, so a switched-off controller must also vanish from physics
    // queries.
    EXPECT_FALSE(Physics::CheckSphere({0, 1, 0}, 0.1f));

    // Teleported while switched off, it collides from the new place once back on.
    controller->transform().SetPosition({3, 0, 0});
    controller->SetEnabled(true);
    EXPECT_TRUE(Physics::CheckSphere({3, 1, 0}, 0.1f));
    controller->Move({-5, 0, 0});
    // Coming from x = 3 it meets the wall's far face at 2 and must stop at about 2.5. Colliding
    // from the old place, or not at all, would let it end further left.
    EXPECT_GE(position().x - 0.5f - 2, -1e-3f);
}

}  // namespace
}  // namespace engine
