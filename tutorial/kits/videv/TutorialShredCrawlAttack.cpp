/*
 * Looses a volley of kShots projectiles at one point of the clip and sets whether the owner may
 * move during the use. Both Use forms write that movement flag before handing over to the base
 * skill; SendProjectile then times the volley and completes the use when the clip ends.
 */
#include "tutorial/kits/videv/TutorialShredCrawlAttack.h"

#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {

void TutorialShredCrawlAttack::Init(TutorialCharacterStateMachine& owner,
                                    const PvPGlimmetSkillData& skillData, SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    for (const auto& line : _straightTelemetry)
        DriveTelemetry(line.Get());
}

void TutorialShredCrawlAttack::Use() {
    LetOwnerMove();
    TutorialProjectileSkill::Use();
}

void TutorialShredCrawlAttack::Use(const engine::Vector2& dragVec) {
    LetOwnerMove();
    TutorialProjectileSkill::Use(dragVec);
}

void TutorialShredCrawlAttack::LetOwnerMove() {
    // Written at each use, so it replaces whatever value was there before; a false
    // CanMoveUsingSkill switches movement off.
    if (auto* owner = CharacterStateMachine.Get(); owner && owner->CombatController)
        owner->CombatController->MovementActiveOnSkillUse = CanMoveUsingSkill;
}

void TutorialShredCrawlAttack::SendProjectile(const engine::Vector3& /*targetPos*/) {
    PlaySkillClip(_animationSpeed,
                  {{AnimationDelay,
                    [this] {
                        // The shots leave within the same callback, with i, from 0 to kShots - 1,
                        // choosing the exit point.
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
