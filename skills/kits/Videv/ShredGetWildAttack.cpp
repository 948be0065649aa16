/*
 * Plays the skill clip and launches one sweep from its callback.
 */
#include "skills/kits/Videv/ShredGetWildAttack.h"

namespace Glimmets::PvP {

void ShredGetWildAttack::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { LaunchAhead(0, Facing::Owner); });
}

}  // namespace Glimmets::PvP
