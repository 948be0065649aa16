#pragma once

#include "tutorial/effects/TutorialBoltAttackParticle.h"
#include "tutorial/skills/TutorialProjectileSkill.h"
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

namespace Glimmets::PvP::Tutorial {

// Videv's get wild: one shot from shoot point 0 along the owner's facing over Range.
class TutorialShredGetWildAttack : public TutorialProjectileSkill {
public:
    engine::Ref<TutorialStraightTelemetry> _straightTelemetry;

    void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam skillTeam) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    void ThrowParticle();
};

}  // namespace Glimmets::PvP::Tutorial

namespace Glimmets {

// The get-wild shot: runs its whole way through walls and enemies, damaging every enemy and
// breakable within 0.75 of its path once, with a hit burst at most every
// HitParticlePlayInterval; the end burst where it arrives.
class TutorialShredGetWildAttackParticle : public PvP::Tutorial::TutorialBoltAttackParticle {
public:
    TutorialShredGetWildAttackParticle() : TutorialBoltAttackParticle(engine::kDefaultEase, true) {}
    void Update() override;
};

}  // namespace Glimmets
