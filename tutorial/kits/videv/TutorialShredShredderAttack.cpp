/*
 * Spreads one use of the skill over several slashes: SendProjectile turns the slash list into
 * timed clip events that call Fire, and the clip's end, not the last slash, completes the skill
 * and clears the action layer's weight.
 */
#include "tutorial/kits/videv/TutorialShredShredderAttack.h"

#include "skills/kits/Videv/ShredderSlashes.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets {

void TutorialShredShredderAttack::Init(PvP::Tutorial::TutorialCharacterStateMachine& owner,
                                       const PvPGlimmetSkillData& skillData,
                                       PvP::SkillTeam skillTeam) {
    PvP::Tutorial::TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    DriveTelemetry(_straightTelemetry.Get());
}

void TutorialShredShredderAttack::SendProjectile(const engine::Vector3& /*targetPos*/) {
    std::vector<ClipEvent> events;
    for (const PvP::ShredderSlash& slash : PvP::ShredderSlashes(
             AnimationDelay, _secondAttackDelay, _thirdAttackDelay, _fourthdAttackDelay))
        events.push_back({slash.time, [this, point = slash.point] { Fire(point); }});
    PlaySkillClip(_animationSpeed, std::move(events), [this](engine::ClipState&) {
        SkillUseCompleted();
        SetActionLayerWeight(0);
    });
}

void TutorialShredShredderAttack::Fire(std::size_t exitPointIndex) {
    // FireAhead gives null when no slash was made, for example when the shoot point is not set, so
    // the point is dereferenced after that check and not before.
    if (auto* slash = FireAhead(exitPointIndex, PvP::Facing::Owner))
        PvP::FitSlashBody(slash->transform(), *SkillShootPoints[exitPointIndex]);
}

}  // namespace Glimmets
