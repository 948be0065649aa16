/*
 * Plays the skill clip, whose event places one effect at the owner's position and rotation. That
 * effect does its whole hit test at once inside ThrowParticle, for enemies and breakable walls,
 * and ends by a delayed call. The aim point goes to the base class alone, as the slam is centred
 * on the owner.
 */
#include "tutorial/kits/zovezoduve/TutorialZovezoDuveGroundSlam.h"

#include "engine/tween/Tweens.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {

void TutorialZovezoDuveGroundSlam::Init(TutorialCharacterStateMachine& owner,
                                        const PvPGlimmetSkillData& skillData, SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    DriveTelemetry(_areaTelemetry.Get());
}

void TutorialZovezoDuveGroundSlam::SendProjectile(const engine::Vector3& targetPos) {
    TutorialProjectileSkill::SendProjectile(targetPos);
    PlaySkillClip(
        _animationSpeed, [this] { ThrowParticle(); },
        [this] {
            SetActionLayerWeight(0);
            SkillUseCompleted();
        });
}

void TutorialZovezoDuveGroundSlam::ThrowParticle() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    const engine::Vector3 at = owner->transform().position();
    if (auto* slam = TakeEffect(at, owner->transform().rotation()))
        slam->ThrowParticle(at);
}

void TutorialZovezoDuveGroundSlamAttackParticle::ThrowParticle(const engine::Vector3& targetPos) {
    PlayThrowParticles(true);
    const bool hit = CreateDamageOverlapSphere(SkillStatsInfo.AttackRange, targetPos);
    // The walls are tested around the character's own position, with the slam point as the
    // fallback when no character is set.
    const engine::Vector3 user =
        OwnedCharacter ? OwnedCharacter->transform().position() : targetPos;
    BreakWallsOverlapSphere(SkillStatsInfo.AttackRange, user);
    PlayEndHitParticle(hit);
    // The bursts started above get a second to play before the attack ends.
    engine::Tweens::DelayedCall(*this, 1.0f, [this] { OnAttackEnd(true, false); });
}

}  // namespace Glimmets::PvP::Tutorial
