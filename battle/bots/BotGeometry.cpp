/*
 * Works out where a bot should go and which walk animation fits its speed. The functions keep no
 * state: positions, settings and the random source come in as arguments, and EngineRandom supplies
 * the engine's own source. Zone and map are taken as centred on the world origin. Escaping takes
 * two steps, EscapeSum for the direction and EscapePoint for the goal, while FindChasePos uses
 * Lead to aim ahead of a moving target.
 */
#include "battle/bots/BotGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/math/Vectors.h"

namespace Glimmets::PvP::BotGeometry {
namespace {

constexpr float kZoneShare = 0.85f;
constexpr float kEscapeStep = 3;
constexpr float kStandingSqrSpeed = 0.001f;

}  // namespace

RandomRange EngineRandom() {
    return [](float min, float max) { return engine::Random::Range(min, max); };
}

engine::Vector3 EscapeDeathZone(const engine::Vector3& point, std::optional<float> zoneRadius) {
    if (!zoneRadius)
        return point;
    const float length = engine::Vec::Magnitude(point);
    if (length <= *zoneRadius)
        return point;
    // Scales the point towards the origin: with a radius of 10, a point 20 away is multiplied by
    // 0.425 and ends 8.5 away, well inside the edge.
    return point * (kZoneShare * *zoneRadius / length);
}

engine::Vector3 EscapeSum(const engine::Vector3& bot, const std::vector<engine::Vector3>& enemies,
                          const std::vector<Hazard>& hazards, float safeDistance) {
    engine::Vector3 sum(0.0f);
    // The nearer the enemy, the stronger the push: with a safeDistance of 5, one at 2 pushes with
    // 3. One at 7 gives -2 and pulls the bot towards it.
    for (const auto& enemy : enemies)
        sum += engine::Vec::Normalized(bot - enemy) *
               (safeDistance - engine::Vec::Distance(bot, enemy));
    // The direction is away from where the hazard is now, but the strength depends on the distance
    // to its targetPoint.
    for (const auto& hazard : hazards)
        sum += engine::Vec::Normalized(bot - hazard.position) *
               (safeDistance - engine::Vec::Distance(bot, hazard.targetPoint));
    return sum;
}

engine::Vector3 EscapePoint(const engine::Vector3& bot, const engine::Vector3& sum,
                            const engine::Vector2& mapSize) {
    const engine::Vector3 point = bot + engine::Vec::Normalized(sum) * kEscapeStep;
    const float halfX = mapSize.x / 2;
    const float halfZ = mapSize.y / 2;
    if (-halfX < point.x && point.x < halfX && -halfZ < point.z && point.z < halfZ)
        return point;
    auto side = [](float value, float half) { return value >= 0 ? half : -half; };
    auto far = [](float value, float half) { return value < 0 ? half : -half; };
    // The step leaves the map, so the goal becomes a corner: on the side the bot flees to along
    // the stronger axis, and across the map on the other. On a 20 by 20 map, a bot at (9, 0, 2)
    // with a sum of (4, 0, 1) would reach x 11.9, so it goes to (10, 0, -10).
    if (std::abs(sum.x) > std::abs(sum.z))
        return {side(point.x, halfX), 0, far(bot.z, halfZ)};
    return {far(bot.x, halfX), 0, side(point.z, halfZ)};
}

engine::Vector3 Lead(const engine::Vector3& forward, float factor, float velocity, float speed) {
    // Written this way round so that NaN is caught along with zero and negative speeds.
    if (!(speed > 0))
        return engine::Vector3(0.0f);
    return forward * (factor * (velocity / speed));
}

ChasePoint FindChasePos(const engine::Vector3& bot, const ChaseTarget& target, float distance,
                        const ChaseSettings& settings, const std::vector<engine::Vector3>& hazards,
                        const RandomRange& random) {
    const engine::Vector3 away = engine::Vec::Normalized(bot - target.position);
    const engine::Vector3 lead = Lead(target.forward, settings.directionalFactor,
                                      target.movementVelocity, settings.botMovementSpeed);
    ChasePoint chase;
    // At least one try runs, so the point gets set even with maxTries at 0. If no try is safe, the
    // last one is returned.
    for (int attempt = 0; attempt < std::max(1, settings.maxTries); ++attempt) {
        // The range grows with each try: a distance of 6 gives 3 to 6 at first and 4 to 8 on the
        // third.
        chase.distance = (distance + static_cast<float>(attempt)) * random(0.5f, 1.0f);
        chase.point.x = target.position.x + away.x * chase.distance + lead.x +
                        random(-settings.randomOffset, settings.randomOffset);
        chase.point.z = target.position.z + away.z * chase.distance + lead.z +
                        random(-settings.randomOffset, settings.randomOffset);
        // Set before the hazard test, because the distances there include height.
        chase.point.y = bot.y;
        const bool safe = std::none_of(hazards.begin(), hazards.end(), [&](const auto& hazard) {
            return engine::Vec::Distance(chase.point, hazard) < settings.dangerDistance;
        });
        if (safe)
            break;
    }
    return chase;
}

WalkStep WalkAnimationFor(const engine::Vector3& velocity, float agentSpeed, bool moving) {
    const float sqrSpeed = engine::Vec::SqrMagnitude(velocity);
    // Compared squared, so standing means slower than about 0.03. A bot that was not moving gets
    // None, as there is no walk to end.
    if (sqrSpeed < kStandingSqrSpeed)
        return {moving ? WalkAnimation::Idle : WalkAnimation::None, 0};
    // The first step from standing gives StartMove; Move follows once the caller passes moving as
    // true.
    if (!moving)
        return {WalkAnimation::StartMove, 0};
    const float speed = std::sqrt(sqrSpeed);
    // A speed of 3 with an agentSpeed of 6 gives 0.5; without a positive agentSpeed the share is
    // 1, which avoids dividing by zero.
    return {WalkAnimation::Move, agentSpeed > 0 ? std::clamp(speed / agentSpeed, 0.0f, 1.0f) : 1};
}

}  // namespace Glimmets::PvP::BotGeometry
