#pragma once

#include <cstddef>
#include <vector>

#include "tutorial/effects/TutorialBoltAttackParticle.h"
#include "tutorial/skills/TutorialProjectileSkill.h"
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

namespace Glimmets::PvP::Tutorial {

// Videv's crawl attack: three shots at once, from shoot points 0, 1 and 2, each along its shoot
// point's facing over Range.
class TutorialShredCrawlAttack : public TutorialProjectileSkill {
public:
    static constexpr std::size_t kShots = 3;
    std::vector<engine::Ref<TutorialStraightTelemetry>> _straightTelemetry;  // one per shot

    void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam skillTeam) override;
    // The owner may walk during the use when CanMoveUsingSkill says so.
    void Use() override;
    void Use(const engine::Vector2& dragVec) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    // One shot from shoot point exitPointIndex; nothing when that point is not set.
    void Fire(std::size_t exitPointIndex);

private:
    void LetOwnerMove();
};

// A crawl shot: flies with the tween library's default ease and ends at the first wall or the
// first new hit; arriving without a hit plays no burst.
class TutorialShredCrawlAttackParticle : public TutorialBoltAttackParticle {
public:
    TutorialShredCrawlAttackParticle() : TutorialBoltAttackParticle(engine::kDefaultEase, false) {}
};

}  // namespace Glimmets::PvP::Tutorial
