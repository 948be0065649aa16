/*
 * Lobs a rock through a middle point to the clamped aim point. The skill clip's event takes the
 * effect at shoot point 0 and calls ThrowParticle, which starts the path and two delayed calls,
 * and Update probes for contact on the way. Contact or arrival leads to Explode. _inFlight ties
 * these together: the delayed calls copy it into the flags, so one that comes after the explosion
 * switches nothing on.
 */
#include "tutorial/kits/zovezoduve/TutorialZovezoDuveRockThrow.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {

void TutorialZovezoDuveRockThrow::Init(TutorialCharacterStateMachine& owner,
                                       const PvPGlimmetSkillData& skillData, SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    DriveTelemetry(_trajectoryTelemetry.Get(), MapSize);
}

void TutorialZovezoDuveRockThrow::SendProjectile(const engine::Vector3& targetPos) {
    TutorialProjectileSkill::SendProjectile(targetPos);
    PlaySkillClip(
        std::nullopt,
        [this, targetPos] {
            if (SkillShootPoints.empty() || !SkillShootPoints[0])
                return;
            engine::Transform& point = *SkillShootPoints[0];
            if (auto* rock = TakeEffect(point.position(), point.rotation()))
                rock->ThrowParticle(ClampToMap(targetPos));
        },
        [this] {
            SetActionLayerWeight(0);
            SkillUseCompleted();
        });
}

engine::Vector3 TutorialZovezoDuveRockThrow::ClampToMap(const engine::Vector3& target) const {
    // With MapSize.x at 10, an aim at x = 14 becomes 10 and one at -12 becomes -10. MapSize must
    // not be negative, as std::clamp needs its low bound no higher than its high one.
    return {std::clamp(target.x, -MapSize.x, MapSize.x), target.y,
            std::clamp(target.z, -MapSize.z, MapSize.z)};
}

void TutorialZovezoDuveRock::ThrowParticle(const engine::Vector3& targetPos) {
    PlayThrowParticles(true);
    TargetPoint = targetPos;
    CanHitDamage = false;
    CanSkillBreak = false;
    _inFlight = true;
    // The flags follow the flight only: a rock that has exploded stays harmless.
    engine::Tweens::DelayedCall(*this, kHarmless, [this] { CanHitDamage = _inFlight; });
    engine::Tweens::DelayedCall(*this, kThroughWalls, [this] { CanSkillBreak = _inFlight; });
    const engine::Vector3 own = transform().position();
    // The height is absolute: a throw from x = 2 to x = 8 passes x = 5 at y = _height, whatever
    // height the rock starts from.
    const engine::Vector3 middle{(targetPos.x + own.x) / 2, _height, (targetPos.z + own.z) / 2};
    // Being speed-based, the tween reads AttackSpeed + ThrowTime as units per second and not as a
    // duration, so a longer path takes longer.
    ThrowTween = engine::Tweens::Path(transform(), {middle, targetPos},
                                      SkillStatsInfo.AttackSpeed + ThrowTime, false, 10)
                     .SetSpeedBased()
                     .OnComplete([this] { Explode(); });
    if (!_animationCurve.keys().empty())
        ThrowTween.SetEase(_animationCurve);
    else
        ThrowTween.SetEase(engine::Ease::Linear);
}

void TutorialZovezoDuveRock::Update() {
    const engine::Vector3 position = transform().position();
    // Contact uses a quarter of the blast radius: a DamageRadius of 2 probes 0.5 around the rock,
    // while the wall test in Explode reaches the full 2.
    const float probe = SkillStatsInfo.DamageRadius * 0.25f;
    if (CanSkillBreak && CheckSkillBreak(position, probe, SkillStatsInfo.SkillBreakerLayerMask))
        Explode();
    else if (CanHitDamage && CreateDamageOverlapSphere(probe, position))
        Explode();
}

void TutorialZovezoDuveRock::Explode() {
    _inFlight = false;
    CreateDamageOverlapSphere();
    BreakWallsOverlapSphere(SkillStatsInfo.DamageRadius, transform().position());
    if (ProjectileParticle)
        ProjectileParticle->gameObject().SetActive(false);
    PlayEndHitParticle(false);
    OnAttackEnd(true, false);
}

}  // namespace Glimmets::PvP::Tutorial
