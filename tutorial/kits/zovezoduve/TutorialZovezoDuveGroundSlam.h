#pragma once

#include "skills/indicators/AreaTelemetry.h"
#include "tutorial/effects/TutorialBaseAttackParticle.h"
#include "tutorial/skills/TutorialProjectileSkill.h"

namespace Glimmets::PvP::Tutorial {

// ZovezoDuve's ground slam: every enemy within Range of the creature is hit once.
class TutorialZovezoDuveGroundSlam : public TutorialProjectileSkill {
public:
    engine::Ref<AreaTelemetry> _areaTelemetry;

    void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam skillTeam) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    void ThrowParticle();
};

// The slam at the creature's feet: one hit test, then the end a second later.
class TutorialZovezoDuveGroundSlamAttackParticle : public TutorialBaseAttackParticle {
public:
    void ThrowParticle(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP::Tutorial
