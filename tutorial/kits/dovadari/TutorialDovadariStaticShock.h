#pragma once

#include "tutorial/skills/TutorialProjectileSkill.h"
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

namespace Glimmets::PvP::Tutorial {

// DovaDari's static shock: at the clip's launch time a box of half-size Radius swept Range along
// the creature's facing strikes each enemy in it once, unless a wall stands within Range in
// front of the exit point, which stops the whole shock.
class TutorialDovadariStaticShock : public TutorialProjectileSkill {
public:
    engine::Ref<engine::Transform> _exitPoint;  // where the wall test starts
    engine::Ref<TutorialStraightTelemetry> _straightTelemetry;

    void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam skillTeam) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    void CreateDamage();
    void OnAnimationDone();
};

}  // namespace Glimmets::PvP::Tutorial
