#pragma once

#include "engine/math/MathTypes.h"

namespace Glimmets {
struct SkillInfoCommand;
struct UserInfoCommand;
}  // namespace Glimmets

namespace Glimmets::PvP {

class MapBase;

// Checks of what other clients report, before it moves a character of this client.
namespace PeerInput {

// False when the reported rotation cannot be normalised.
bool HasUsableRotation(const UserInfoCommand& info);
// The reported ground position kept inside the map's extent; unchanged without a map.
void ClampToMap(UserInfoCommand& info, const MapBase* map);
// The skill's target point kept within range + 1 of the user's ground position.
void ClampToRange(SkillInfoCommand& skill, const engine::Vector3& user, float range);

}  // namespace PeerInput
}  // namespace Glimmets::PvP
