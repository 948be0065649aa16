#include "tutorial/kits/videv/TutorialShredCrawlAttack.h"

namespace Glimmets::PvP::Tutorial {

void TutorialShredCrawlAttack::Init(TutorialCharacterStateMachine& owner,
                                    const PvPGlimmetSkillData& skillData, SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    for (const auto& line : _straightTelemetry)
        DriveTelemetry(line.Get());
}

void TutorialShredCrawlAttack::SendProjectile(const engine::Vector3& /*targetPos*/) {
    PlaySkillClip(_animationSpeed,
                  {{AnimationDelay,
                    [this] {
                        for (std::size_t i = 0; i < kShots; ++i)
                            Fire(i);
                    }}},
                  [this](engine::ClipState& clip) {
                      SkillUseCompleted();
                      clip.SetWeight(0);
                  });
}

void TutorialShredCrawlAttack::Fire(std::size_t exitPointIndex) {
    FireAhead(exitPointIndex, Facing::ShootPoint);
}

}  // namespace Glimmets::PvP::Tutorial
