/*
 * Plays the skill clip, whose callback launches from shoot point 0 at the position captured when
 * the use began.
 */
#include "skills/kits/Croco/CrocoBasicAttack.h"

namespace Glimmets::PvP {

void CrocoBasicAttack::PlayUse(const engine::Vector3& targetPos) {
    PlaySkillClip([this, targetPos] {
        Launch(0, Facing::Owner, [targetPos](engine::Transform&) { return targetPos; });
    });
}

}  // namespace Glimmets::PvP
