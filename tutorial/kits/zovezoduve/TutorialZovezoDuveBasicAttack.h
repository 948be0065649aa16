#pragma once

#include "skills/indicators/StraightTelemetry.h"
#include "tutorial/effects/TutorialBoltAttackParticle.h"
#include "tutorial/skills/TutorialProjectileSkill.h"

namespace Glimmets::PvP::Tutorial {

// ZovezoDuve's basic attack: a shot thrown straight ahead from shoot point 0.
class TutorialZovezoDuveBasicAttack : public TutorialProjectileSkill {
public:
    engine::Ref<PvP::StraightTelemetry> _straightTelemetry;

    void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam skillTeam) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    void Attack();
};

// The basic shot: flies linearly to its target and ends at the first wall or the first new hit,
// or with the end burst where it arrives.
class TutorialZovezoDuveBasicAttackParticle : public TutorialBoltAttackParticle {
public:
    TutorialZovezoDuveBasicAttackParticle()
        : TutorialBoltAttackParticle(engine::Ease::Linear, true) {}
};

}  // namespace Glimmets::PvP::Tutorial
