#pragma once

#include <memory>
#include <vector>

#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "tutorial/kits/dovadari/TutorialDovadariBasicAttackParticle.h"
#include "tutorial/skills/TutorialProjectileSkill.h"
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

namespace Glimmets::PvP::Tutorial {

// DovaDari's basic attack: a bolt from the exit point along its facing, Range far at Speed. The
// bolts come from a pool of their own, which owns them idle and in flight.
class TutorialDovadariBasicAttack : public TutorialProjectileSkill {
public:
    engine::Ref<engine::Transform> _autoExitPoint;
    engine::Ref<TutorialStraightTelemetry> _straightTelemetry;
    std::shared_ptr<const engine::Prefab> _autoAttackParticle;  // the bolt's template

    void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam skillTeam) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    // Throws a bolt from the exit point; nothing without a bolt template.
    void Fire();
    // A bolt done with its explosion: back to the pool, without this skill's listeners.
    void OnBasicAttackUsageComplete(TutorialDovadariBasicAttackParticle& particle);
    void OnDestroy() override;

private:
    using Bolt = engine::Ref<TutorialDovadariBasicAttackParticle>;
    Bolt CreateBasicAttackParticle();
    void OnTakenFromPool(Bolt& bolt);
    static void OnReleasedToPool(Bolt& bolt);

    std::unique_ptr<engine::ObjectPool<Bolt>> _autoAttackParticlePool;
    std::vector<engine::Ref<engine::GameObject>> _bolts;  // every bolt, idle or in flight
};

}  // namespace Glimmets::PvP::Tutorial
