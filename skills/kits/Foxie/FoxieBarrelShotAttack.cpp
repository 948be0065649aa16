/*
 * Stops the owner's running animations, then launches one shot ahead from the skill clip's
 * callback, without using the target position.
 */
#include "skills/kits/Foxie/FoxieBarrelShotAttack.h"

#include "battle/characters/animation/PvPCharacterAnimationController.h"

namespace Glimmets::PvP {

void FoxieBarrelShotAttack::PlayUse(const engine::Vector3&) {
    if (auto* animation = OwnerAnimation())
        animation->StopAllAnimations();
    PlaySkillClip([this] { LaunchAhead(0, Facing::ShootPoint); });
}

}  // namespace Glimmets::PvP
