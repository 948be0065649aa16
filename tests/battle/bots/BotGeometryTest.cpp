/*
 * Checks the bots' pure geometry functions against worked numbers, without building a battle
 * world. Mostly each test walks a table of inputs and expected results; the chase test instead
 * feeds a scripted source of random numbers, which makes the random point predictable and lets the
 * test count how often it was drawn.
 */
#include "battle/bots/BotGeometry.h"

#include <gtest/gtest.h>

#include <deque>

namespace Glimmets::PvP::BotGeometry {
namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Hands out the given numbers in order, and counts the draws.
struct Script {
    // Each number taken from the front goes back to the end, so a short list repeats without
    // running out. The requested range is ignored, which means a script must hold values in the
    // order the code draws them.
    std::deque<float> numbers;
    int draws = 0;

    RandomRange Random() {
        return [this](float, float) {
            ++draws;
            float next = numbers.front();
            numbers.pop_front();
            numbers.push_back(next);
            return next;
        };
    }
};

TEST(BotGeometryTest, TheZoneClampKeepsPointsOnOrInsideTheRadius) {
    struct Case {
        Vector3 point;
        std::optional<float> radius;
        Vector3 expected;
    };
    // A point beyond the radius is pulled in to 85% of it, not just to the edge: (12, 0, 16) has
    // length 20, so with radius 10 it is scaled to length 8.5, giving (5.1, 0, 6.8). Height counts
    // towards the length too. A point exactly on the radius stays, and without a radius nothing is
    // limited.
    const Case cases[] = {
        {{10, 0, 0}, 10.0f, {10, 0, 0}},        {{6, 0, 8}, 10.0f, {6, 0, 8}},
        {{12, 0, 16}, 10.0f, {5.1f, 0, 6.8f}},  {{0, 20, 0}, 10.0f, {0, 8.5f, 0}},
        {{30, 0, 0}, std::nullopt, {30, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(EscapeDeathZone(c.point, c.radius), c.expected);
}

TEST(BotGeometryTest, EscapePointsPushFromNearThreatsAndTakeACornerAtTheEdge) {
    const Vector2 map(20, 20);
    struct Case {
        const char* name;
        Vector3 bot;
        std::vector<Vector3> enemies;
        std::vector<Hazard> hazards;
        Vector2 map;
        Vector3 expected;
    };
    // An escape step is 3 units long. In the corner rows that step reaches or passes half the map
    // size: from x = 8 it ends at 11, the edge of a map 22 wide, and from z = -8 it ends at -11,
    // past -10. A corner is then taken, and the axis on which the bot stands at 0 goes to the
    // negative side.
    const Case cases[] = {
        {"nothing in sight: stays", {2, 0, 1}, {}, {}, map, {2, 0, 1}},
        {"near enemy pushes", {0, 0, 0}, {{4, 0, 0}}, {}, map, {-3, 0, 0}},
        {"far enemy pulls", {0, 0, 0}, {{14, 0, 0}}, {}, map, {3, 0, 0}},
        {"hazard by its target", {0, 0, 0}, {}, {{{0, 0, 2}, {0, 0, 5}}}, map, {0, 0, -3}},
        {"on the edge: corner along x", {8, 0, 0}, {{4, 0, 0}}, {}, {22, 20}, {11, 0, -10}},
        {"past the edge: corner along z", {0, 0, -8}, {{0, 0, -4}}, {}, map, {-10, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 10 separates the enemy rows: the one at 4 units pushes the bot away, while
        // the one at 14 draws it closer.
        const Vector3 sum = EscapeSum(c.bot, c.enemies, c.hazards, 10);
        ExpectNear(EscapePoint(c.bot, sum, c.map), c.expected);
    }
}

TEST(BotGeometryTest, ChasePointsLeadTheTargetAndStepAwayFromHazardsAFewTimesAtMost) {
    const Vector3 bot(0, 0, -10);
    const ChaseTarget target{{0, 0, 0}, {1, 0, 0}, 2};
    ChaseSettings settings;
    settings.botMovementSpeed = 4;
    Script script{{0.8f, 0.5f, -1}};
    // 6 × 0.8 towards the bot, led 5 × (2 / 4) along the target's forward, offset (0.5, -1).
    ChasePoint plain = FindChasePos(bot, target, 6, settings, {}, script.Random());
    ExpectNear(plain.point, {3, 0, -5.8f});
    EXPECT_FLOAT_EQ(plain.distance, 4.8f);

    // Two points near a hazard: drawn again at 7, then at 8.
    Script retries{{0.8f, 0.5f, -1, 1, 0, 0, 0.5f, -2, 2}};
    // Each try takes three numbers: a distance factor, then the x and z offsets. The first gives
    // (3, 0, -5.8), right on the hazard, and the second (2.5, 0, -7), still near it. The third
    // uses 8 × 0.5 = 4 and gives (0.5, 0, -2), which is far enough away.
    ChasePoint away = FindChasePos(bot, target, 6, settings, {{3, 0, -5.8f}}, retries.Random());
    ExpectNear(away.point, {0.5f, 0, -2});
    EXPECT_FLOAT_EQ(away.distance, 4);

    // Hazards everywhere: the last of maxTries points stands.
    Script trapped{{1, 0, 0}};
    std::vector<Vector3> everywhere;
    // With the script 1, 0, 0 the tries land on x = 2.5 at z = -6, -7 and so on. These hazards sit
    // on the first 14 of those points, so a much larger maxTries would need a longer row.
    for (int d = 6; d < 20; ++d)
        everywhere.push_back({2.5f, 0, static_cast<float>(-d)});
    ChasePoint last = FindChasePos(bot, target, 6, settings, everywhere, trapped.Random());
    EXPECT_EQ(trapped.draws, 3 * settings.maxTries);
    EXPECT_FLOAT_EQ(last.distance, 6.0f + static_cast<float>(settings.maxTries - 1));

    // A bot that cannot move leads by nothing.
    settings.botMovementSpeed = 0;
    // The lead divides by the bot's speed, so a speed of zero needs its own handling; the point
    // then stays 6 units from the target, straight towards the bot.
    Script still{{1, 0, 0}};
    ExpectNear(FindChasePos(bot, target, 6, settings, {}, still.Random()).point, {0, 0, -6});
}

TEST(BotGeometryTest, TheWalkAnimationFollowsTheAgentsVelocity) {
    struct Case {
        Vector3 velocity;
        float agentSpeed;
        bool moving;
        WalkAnimation animation;
        float blend;
    };
    // A speed near zero counts as standing, and only a bot that was moving changes to Idle. A bot
    // that starts to move gets StartMove first, then Move with blend = speed / agentSpeed: 2 / 4
    // is 0.5, while 6 / 4 is held at 1. An agentSpeed of zero gives 1 as well, not a division by
    // zero.
    const Case cases[] = {
        {{0.01f, 0, 0.02f}, 4, true, WalkAnimation::Idle, 0},
        {{0.01f, 0, 0.02f}, 4, false, WalkAnimation::None, 0},
        {{2, 0, 0}, 4, false, WalkAnimation::StartMove, 0},
        {{2, 0, 0}, 4, true, WalkAnimation::Move, 0.5f},
        {{6, 0, 0}, 4, true, WalkAnimation::Move, 1},
        {{2, 0, 0}, 0, true, WalkAnimation::Move, 1},
    };
    for (const Case& c : cases) {
        const WalkStep step = WalkAnimationFor(c.velocity, c.agentSpeed, c.moving);
        EXPECT_EQ(step.animation, c.animation);
        EXPECT_FLOAT_EQ(step.blend, c.blend);
    }
}

}  // namespace
}  // namespace Glimmets::PvP::BotGeometry
