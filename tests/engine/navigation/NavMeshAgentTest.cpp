#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::Near;

// Whether a ground point lies inside a box footprint (centre, half sizes) grown by a margin.
bool InFootprint(const Vector3& p, const Vector2& center, const Vector2& half, float margin) {
    return std::abs(p.x - center.x) < half.x + margin && std::abs(p.z - center.y) < half.y + margin;
}

class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgent& MakeAgent(const Vector3& position) {
        GameObject& object = world.Create("agent");
        object.transform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    // Frames until the agent has arrived (or the time runs out); returns the positions passed.
    std::vector<Vector3> WalkUntilArrived(NavMeshAgent& agent, float seconds = 15) {
        std::vector<Vector3> path;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            world.Frame();
            path.push_back(agent.transform().position());
            if (!agent.pathPending() &&
                agent.remainingDistance() <= agent.stoppingDistance() + 0.05f)
                break;
        }
        return path;
    }

    testing::TestWorld world;
};

TEST_F(NavMeshAgentTest, WalksAroundAWallToItsDestination) {
    testing::BuildFloor(world, {{{0, 1, 0}, {6, 2, 1}, 0}});
    NavMeshAgent& agent = MakeAgent({0, 0, -3});
    agent.SetStoppingDistance(0.5f);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({0, 0, 3}));
    EXPECT_TRUE(agent.pathPending());
    world.Frame();
    EXPECT_FALSE(agent.pathPending());
    // Around the wall's end: longer than the straight 6 units.
    EXPECT_GT(agent.remainingDistance(), 8);

    auto path = WalkUntilArrived(agent);
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance() + 0.05f);
    EXPECT_LT(glm::distance(agent.transform().position(), Vector3(0, 0, 3)), 0.8f);
    bool wentAround = false;
    for (const Vector3& p : path) {
        ASSERT_FALSE(InFootprint(p, {0, 0}, {3, 0.5f}, 0.4f)) << p.x << ", " << p.z;
        EXPECT_EQ(p.y, 0);
        wentAround = wentAround || std::abs(p.x) > 3;
    }
    EXPECT_TRUE(wentAround);

    // The agent faces where it walked.
    EXPECT_GT(glm::dot(agent.transform().forward(), Vector3(0, 0, 1)), -0.5f);
}

TEST_F(NavMeshAgentTest, ReachesItsDestinationWithoutAStoppingDistance) {
    testing::BuildFloor(world);
    NavMeshAgent& agent = MakeAgent({-3, 0, -3});
    agent.SetDestination({3, 0, 3});
    WalkUntilArrived(agent);
    EXPECT_TRUE(Near(agent.transform().position(), {3, 0, 3}, 0.1f));
    EXPECT_LT(agent.remainingDistance(), 0.1f);
    // About 8.5 units at 3.5 units a second, with a start and a stop.
    EXPECT_GT(world.engine().time().time, 2.0);
}

TEST_F(NavMeshAgentTest, GoesAroundAnObstacleCarvedAcrossItsPath) {
    testing::BuildFloor(world);
    NavMeshAgent& agent = MakeAgent({0, 0, -4});
    agent.SetDestination({0, 0, 4});
    world.Frames(10);  // under way, on a straight line
    EXPECT_LT(std::abs(agent.transform().position().x), 0.05f);

    GameObject& block = world.Create("block");
    block.transform().SetPosition({0, 0.5f, 0});
    auto& obstacle = block.AddComponent<NavMeshObstacle>();
    obstacle.SetShape(NavMeshObstacleShape::Box);
    obstacle.SetSize({6, 1, 1});
    obstacle.SetCarving(true);
    world.Frame();
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f).has_value());

    auto path = WalkUntilArrived(agent);
    EXPECT_TRUE(Near(agent.transform().position(), {0, 0, 4}, 0.2f));
    bool wentAround = false;
    for (const Vector3& p : path) {
        ASSERT_FALSE(InFootprint(p, {0, 0}, {3, 0.5f}, 0.4f)) << p.x << ", " << p.z;
        wentAround = wentAround || std::abs(p.x) > 3;
    }
    EXPECT_TRUE(wentAround);

    // Switched off, the hole closes within a frame.
    obstacle.SetEnabled(false);
    world.Frame();
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.5f).has_value());
}

TEST_F(NavMeshAgentTest, TurnedCarvedBoxesCutAlongTheirLength) {
    testing::BuildFloor(world);
    GameObject& block = world.Create("block");
    block.transform().SetPosition({0, 0.5f, 0});
    block.transform().SetRotation(Quat::Euler(0, 90, 0));  // long side along x after turning
    auto& obstacle = block.AddComponent<NavMeshObstacle>();
    obstacle.SetShape(NavMeshObstacleShape::Box);
    obstacle.SetSize({1, 1, 6});
    obstacle.SetCarving(true);
    world.Frame();
    EXPECT_FALSE(NavMesh::SamplePosition({2.5f, 0, 0}, 0.5f).has_value());
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 2.5f}, 0.5f).has_value());

    // A cylinder carves a round hole.
    obstacle.SetShape(NavMeshObstacleShape::Cylinder);
    obstacle.SetRadius(1);
    world.Frame();
    EXPECT_TRUE(NavMesh::SamplePosition({2.5f, 0, 0}, 0.3f).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 1.2f}, 0.3f).has_value());

    // Carving switched off: the hole closes.
    obstacle.SetCarving(false);
    world.Frame();
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 1.2f}, 0.3f).has_value());
}

TEST_F(NavMeshAgentTest, SteersAroundAnObstacleThatDoesNotCarve) {
    testing::BuildFloor(world);
    GameObject& post = world.Create("post");
    auto& obstacle = post.AddComponent<NavMeshObstacle>();
    obstacle.SetRadius(0.75f);
    NavMeshAgent& agent = MakeAgent({0.1f, 0, -4});
    agent.SetDestination({0.1f, 0, 4});
    auto path = WalkUntilArrived(agent);
    EXPECT_TRUE(Near(agent.transform().position(), {0.1f, 0, 4}, 0.3f));
    for (const Vector3& p : path)
        ASSERT_GT(glm::length(Vector2(p.x, p.z)), 0.75f) << p.x << ", " << p.z;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.1f).has_value());
}

TEST_F(NavMeshAgentTest, SwitchesWarpsAndVelocity) {
    testing::BuildFloor(world);
    NavMeshAgent& agent = MakeAgent({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    world.Frames(30);
    EXPECT_GT(glm::length(agent.velocity()), 1);
    EXPECT_GT(agent.transform().position().x, -3);

    // Velocity set to zero: stands for the moment, then steering carries on.
    agent.SetVelocity(Vector3(0.0f));
    EXPECT_EQ(agent.velocity(), Vector3(0.0f));

    // Switched off: it stays where it is, has no destination, and cannot be sent anywhere.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isActiveAndEnabled());
    Vector3 stopped = agent.transform().position();
    world.Frames(30);
    EXPECT_EQ(agent.transform().position(), stopped);
    EXPECT_FALSE(agent.SetDestination({3, 0, 0}));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error,
                                     "\"SetDestination\" can only be called on an active agent"));
    EXPECT_FALSE(agent.Warp({0, 0, 0}));
    EXPECT_EQ(agent.remainingDistance(), 0);

    // Moved while off (a teleport), it starts from there when switched on.
    agent.transform().SetPosition({0, 0, 3});
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isActiveAndEnabled());
    EXPECT_TRUE(Near(agent.transform().position(), {0, 0, 3}));
    EXPECT_EQ(agent.remainingDistance(), 0);

    // Warp puts it down at once and forgets the destination.
    agent.SetDestination({3, 0, 3});
    ASSERT_TRUE(agent.Warp({-2, 0, -2}));
    EXPECT_TRUE(Near(agent.transform().position(), {-2, 0, -2}));
    world.Frames(10);
    EXPECT_TRUE(Near(agent.transform().position(), {-2, 0, -2}, 0.05f));
    // A warp off the mesh fails and leaves the agent where it was.
    EXPECT_FALSE(agent.Warp({50, 0, 50}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(Near(agent.transform().position(), {-2, 0, -2}, 0.05f));

    // A transform moved by other code while the agent is on: the agent carries on from there.
    agent.SetDestination({4, 0, 4});
    world.Frame();
    agent.transform().SetPosition({-4, 0, 4});
    world.Frame();
    EXPECT_LT(glm::distance(agent.transform().position(), Vector3(-4, 0, 4)), 0.2f);
    WalkUntilArrived(agent);
    EXPECT_TRUE(Near(agent.transform().position(), {4, 0, 4}, 0.1f));
}

TEST_F(NavMeshAgentTest, SpeedAndBadValues) {
    testing::BuildFloor(world);
    NavMeshAgent& agent = MakeAgent({-5, 0, 0});
    agent.SetSpeed(1);
    agent.SetAcceleration(100);
    agent.SetDestination({5, 0, 0});
    world.Step(1.0);
    EXPECT_NEAR(glm::length(agent.velocity()), 1, 0.05f);
    EXPECT_NEAR(agent.transform().position().x, -4, 0.1f);

    agent.SetSpeed(-1);
    agent.SetRadius(0);
    agent.SetStoppingDistance(std::nanf(""));
    EXPECT_EQ(agent.speed(), 1);
    EXPECT_EQ(agent.radius(), 0.5f);
    EXPECT_EQ(agent.stoppingDistance(), 0);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 3);
    EXPECT_FALSE(agent.SetDestination({std::nanf(""), 0, 0}));
    // Far from any mesh: no path.
    EXPECT_FALSE(agent.SetDestination({50, 0, 0}));

    // An agent enabled away from the mesh is not placed and says so.
    NavMeshAgent& lost = MakeAgent({40, 0, 40});
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "not close enough to the NavMesh"));
}

}  // namespace
}  // namespace engine
