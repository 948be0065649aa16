#include "tutorial/kits/zovezoduve/TutorialZovezoDuveBasicAttack.h"

#include "engine/tween/Tweens.h"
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
    auto* owner = CharacterStateMachine.Get();
    if (!owner || SkillShootPoints.empty() || !SkillShootPoints[0])
        return;
    auto* shot = TakeEffect(SkillShootPoints[0]->position(), owner->transform().rotation());
    if (!shot)
        return;
    shot->ThrowParticle(shot->transform().position() + shot->transform().forward() * Range);
}

void TutorialZovezoDuveBasicAttackParticle::ThrowParticle(const engine::Vector3& targetPos) {
    PlayThrowParticles(true);
    CanHitDamage = true;
    const float speed = SkillStatsInfo.AttackSpeed;
    ThrowTween = engine::Tweens::Move(transform(), targetPos, speed > 0 ? speed : 1.0f)
                     .SetSpeedBased()
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this] {
                         PlayEndHitParticle(false);
                         OnAttackEnd(true, false);
                     });
}

void TutorialZovezoDuveBasicAttackParticle::Update() {
    if (!CanHitDamage)
        return;
    const engine::Vector3 position = transform().position();
    if (CheckSkillBreak(position, kProbe, SkillStatsInfo.SkillBreakerLayerMask)) {
        PlayEndHitParticle(false);
        OnAttackEnd(true, false);
    } else if (CreateDamageOverlapSphere(kProbe, position)) {
        PlayEndHitParticle(true);
        OnAttackEnd(true, false);
    }
}

}  // namespace Glimmets::PvP::Tutorial
