#pragma once

#include <cstddef>

#include "tutorial/effects/TutorialBoltAttackParticle.h"
#include "tutorial/skills/TutorialProjectileSkill.h"
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

namespace Glimmets {

// Videv's shredder attack: four slashes from shoot points 0, 1, 0 and 1, released at
// AnimationDelay and the three normalised clip times below, each along the owner's facing over
// Range; a slash's body takes its shoot point's local scale and rotation.
class TutorialShredShredderAttack : public PvP::Tutorial::TutorialProjectileSkill {
public:
    engine::Ref<PvP::Tutorial::TutorialStraightTelemetry> _straightTelemetry;
    float _secondAttackDelay = 0.5f;
    float _thirdAttackDelay = 0.6f;
    float _fourthdAttackDelay = 0.6f;

    void Init(PvP::Tutorial::TutorialCharacterStateMachine& owner,
              const PvPGlimmetSkillData& skillData, PvP::SkillTeam skillTeam) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    // One slash from shoot point exitPointIndex; nothing when that point is not set.
    void Fire(std::size_t exitPointIndex);
};

}  // namespace Glimmets

namespace Glimmets::PvP::Tutorial {

// A slash: flies linearly and ends at the first wall or the first new hit, or with the end
// burst where it arrives.
class TutorialShredShredderAttackParticle : public TutorialBoltAttackParticle {
public:
    TutorialShredShredderAttackParticle()
        : TutorialBoltAttackParticle(engine::Ease::Linear, true) {}
};

}  // namespace Glimmets::PvP::Tutorial
