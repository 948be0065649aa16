/*
 * Plays the skill clip and launches one shot from its callback.
 */
#include "skills/kits/Venomeon/VenomeonBasicAttack.h"

namespace Glimmets::PvP {

void VenomeonBasicAttack::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { LaunchAhead(0, Facing::Owner); });
}

}  // namespace Glimmets::PvP
