/*
 * Hands the aim to the base SendProjectile, then plays the skill clip, whose event calls Attack to
 * fire one shot from shoot point 0 along the owner's facing; the clip's end completes the skill
 * and clears the action layer's weight.
 */
#include "tutorial/kits/zovezoduve/TutorialZovezoDuveBasicAttack.h"

#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {

void TutorialZovezoDuveBasicAttack::Init(TutorialCharacterStateMachine& owner,
                                         const PvPGlimmetSkillData& skillData,
                                         SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    DriveTelemetry(_straightTelemetry.Get());
}

void TutorialZovezoDuveBasicAttack::SendProjectile(const engine::Vector3& targetPos) {
    TutorialProjectileSkill::SendProjectile(targetPos);
    PlaySkillClip(
        _animationSpeed, [this] { Attack(); },
        [this] {
            SkillUseCompleted();
            SetActionLayerWeight(0);
        });
}

void TutorialZovezoDuveBasicAttack::Attack() {
    FireAhead(0, Facing::Owner);
}

}  // namespace Glimmets::PvP::Tutorial
