#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"

// The bots' pure calculations: where to walk and how to animate the walk.
namespace Glimmets::PvP::BotGeometry {

// A uniform random number between two bounds, both included.
using RandomRange = std::function<float(float min, float max)>;
// The engine's random source.
RandomRange EngineRandom();

// A point kept inside the death zone (a circle of the radius around the world origin): one
// farther from the origin than the radius goes to 85 % of the radius on the same ray; without a
// zone every point stays.
engine::Vector3 EscapeDeathZone(const engine::Vector3& point, std::optional<float> zoneRadius);

// An attack effect to keep away from: where it is and where it was sent.
struct Hazard {
    engine::Vector3 position{0.0f};
    engine::Vector3 targetPoint{0.0f};
};

// The sum of the pushes away from every enemy and hazard, each by safeDistance less its
// distance (an enemy farther than safeDistance pulls); a hazard's distance is to its target.
engine::Vector3 EscapeSum(const engine::Vector3& bot, const std::vector<engine::Vector3>& enemies,
                          const std::vector<Hazard>& hazards, float safeDistance);

// Three units from the bot along the sum; a point not strictly inside the map rectangle is
// replaced by a corner on the ground: along the sum's larger axis on the point's side, along the
// other axis on the far side from the bot.
engine::Vector3 EscapePoint(const engine::Vector3& bot, const engine::Vector3& sum,
                            const engine::Vector2& mapSize);

// How far ahead of a target bots aim: factor × forward × (velocity / speed); none when the speed
// is not positive.
engine::Vector3 Lead(const engine::Vector3& forward, float factor, float velocity, float speed);

struct ChaseTarget {
    engine::Vector3 position{0.0f};
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    float movementVelocity = 0;
};

struct ChaseSettings {
    float botMovementSpeed = 0;
    float directionalFactor = 5;
    float randomOffset = 2;
    float dangerDistance = 3;
    // Points tried at most: each retry, away from a hazard, goes one unit farther.
    int maxTries = 8;
};

struct ChasePoint {
    engine::Vector3 point{0.0f};
    float distance = 0;  // the distance drawn for it
};

// A point at a random share (a half to all) of distance from the target towards the bot, led by
// the target's motion and moved by a random offset in x and z, at the bot's height; one within
// the danger distance of a hazard is drawn again one unit farther, up to maxTries points, the
// last of which stands.
ChasePoint FindChasePos(const engine::Vector3& bot, const ChaseTarget& target, float distance,
                        const ChaseSettings& settings, const std::vector<engine::Vector3>& hazards,
                        const RandomRange& random);

enum class WalkAnimation { None, Idle, StartMove, Move };

struct WalkStep {
    WalkAnimation animation = WalkAnimation::None;
    float blend = 0;  // walk (0) to run (1), for Move
};

// The walk animation for an agent's velocity: idle once it stands (when it was moving), the walk
// started when it sets off, otherwise the blend of its speed over the agent's (a full run when
// the agent's speed is not positive).
WalkStep WalkAnimationFor(const engine::Vector3& velocity, float agentSpeed, bool moving);

}  // namespace Glimmets::PvP::BotGeometry
