/*
 * Screens the commands of other clients with one test for rotations and two clamps that edit the
 * command in place.
 */
#include "battle/sync/PeerInput.h"

#include <algorithm>
#include <cmath>

#include "battle/arena/MapBase.h"
#include "online/protocol/Datagrams.h"

namespace Glimmets::PvP::PeerInput {
namespace {

constexpr float kMinRotationLength = 1e-4f;
constexpr float kRangeMargin = 1.0f;

}  // namespace

bool HasUsableRotation(const UserInfoCommand& info) {
    // Compared squared, which saves a root; an all-zero rotation gives 0, and a NaN or infinite
    // component fails isfinite.
    const float length2 =
        info.rx * info.rx + info.ry * info.ry + info.rz * info.rz + info.rw * info.rw;
    return std::isfinite(length2) && length2 >= kMinRotationLength * kMinRotationLength;
}

void ClampToMap(UserInfoCommand& info, const MapBase* map) {
    if (!map)
        return;
    const engine::Vector2 half = map->MapSize * 0.5f;
    // The map is taken as centred on the origin, and info.y holds the world z.
    info.x = std::clamp(info.x, -half.x, half.x);
    info.y = std::clamp(info.y, -half.y, half.y);
}

void ClampToRange(SkillInfoCommand& skill, const engine::Vector3& user, float range) {
    const engine::Vector2 from(user.x, user.z);
    const engine::Vector2 offset = engine::Vector2(skill.targetPosX, skill.targetPosZ) - from;
    // Range 5 gives a reach of 6: a target 12 away is scaled by 0.5.
    const float reach = std::max(range, 0.0f) + kRangeMargin;
    const float length = glm::length(offset);
    if (length <= reach)
        return;
    const engine::Vector2 clamped = from + offset * (reach / length);
    skill.targetPosX = clamped.x;
    skill.targetPosZ = clamped.y;
}

}  // namespace Glimmets::PvP::PeerInput
