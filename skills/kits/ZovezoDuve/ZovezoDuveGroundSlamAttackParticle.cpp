/*
 * Resolves the whole slam at launch: it damages, breaks walls, reports the outcome, and leaves
 * just the end of the attack to a delayed call.
 */
#include "skills/kits/ZovezoDuve/ZovezoDuveGroundSlamAttackParticle.h"

#include "battle/characters/combat/PvPCharacterCombatController.h"

namespace Glimmets::PvP {

void ZovezoDuveGroundSlamAttackParticle::Throw(const engine::Vector3& centre) {
    PlayThrowParticles(true);
    const float radius = SkillStatsInfo->AttackRange;
    const bool hit = CreateDamageOverlapSphere(radius, centre);
    if (auto* owner = OwnedCharacter.Get())
        BreakWallsOverlapSphere(radius, owner->transform().position());
    // The flag comes from the damage test alone; broken walls do not count as a hit.
    PlayEndHitParticle(hit);
    ReportMiss();
    AfterLaunch(kEndDelay, [this] { OnAttackEnd(true, false); });
}

}  // namespace Glimmets::PvP
