/*
 * Plays the skill clip and launches one web from its callback.
 */
#include "skills/kits/Venomeon/VenomeonWebTrap.h"

namespace Glimmets::PvP {

void VenomeonWebTrap::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { LaunchAhead(0, Facing::Owner); });
}

}  // namespace Glimmets::PvP
