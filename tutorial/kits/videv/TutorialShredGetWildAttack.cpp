/*
 * Plays the skill clip, whose event throws a single shot from shoot point 0; the clip's end
 * completes the skill and drops the action layer's weight to zero. The aim point is ignored, since
 * the shot follows the owner's facing. In flight, the shot tests for hits around itself in Update
 * while CanHitDamage is set.
 */
#include "tutorial/kits/videv/TutorialShredGetWildAttack.h"

#include "engine/Time.h"
#include "skills/kits/Videv/ShredGetWildAttackParticle.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {

void TutorialShredGetWildAttack::Init(TutorialCharacterStateMachine& owner,
                                      const PvPGlimmetSkillData& skillData, SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    DriveTelemetry(_straightTelemetry.Get());
}

void TutorialShredGetWildAttack::SendProjectile(const engine::Vector3& /*targetPos*/) {
    PlaySkillClip(
        _animationSpeed, [this] { ThrowParticle(); },
        [this] {
            SkillUseCompleted();
            SetActionLayerWeight(0);
        });
}

void TutorialShredGetWildAttack::ThrowParticle() {
    FireAhead(0, Facing::Owner);
}

}  // namespace Glimmets::PvP::Tutorial

namespace Glimmets {

void TutorialShredGetWildAttackParticle::Update() {
    if (!CanHitDamage)
        return;
    HitParticlePlayTimer += engine::Time::deltaTime();
    const engine::Vector3 position = transform().position();
    const float radius = PvP::ShredGetWildAttackParticle::kTestRadius;
    // The damage test runs whatever the timer says, as the timer limits just the burst: with an
    // interval of 0.2, a hit 0.1 after the last burst still counts but plays none.
    const bool hit = CreateDamageOverlapSphere(radius, position);
    BreakWallsOverlapSphere(radius, position);
    if (hit && HitParticlePlayTimer >= HitParticlePlayInterval) {
        HitParticlePlayTimer = 0;
        PlayEndHitParticle(true);
    }
}

}  // namespace Glimmets
