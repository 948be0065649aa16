/*
 * Launches one shot ahead, facing as the owner, from the clip's callback.
 */
#include "skills/kits/DovaDari/DovaDariStaticShockAttack.h"

namespace Glimmets::PvP {

void DovaDariStaticShockAttack::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { LaunchAhead(0, Facing::Owner); });
}

}  // namespace Glimmets::PvP
