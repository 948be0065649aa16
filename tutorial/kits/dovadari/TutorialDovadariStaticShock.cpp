/*
 * Strikes the area ahead of the creature in a single moment, with no projectile in flight.
 * SendProjectile starts the effect and the clip; the clip's launch callback runs CreateDamage, and
 * its end runs OnAnimationDone. The aim point is ignored, as the owner's facing sets the
 * direction.
 */
#include "tutorial/kits/dovadari/TutorialDovadariStaticShock.h"

#include "engine/physics/Physics.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"
#include "tutorial/effects/TutorialDamageHelper.h"

namespace Glimmets::PvP::Tutorial {

void TutorialDovadariStaticShock::Init(TutorialCharacterStateMachine& owner,
                                       const PvPGlimmetSkillData& skillData, SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    DriveTelemetry(_straightTelemetry.Get());
}

void TutorialDovadariStaticShock::SendProjectile(const engine::Vector3& /*targetPos*/) {
    if (auto* particle = Particle.Get())
        particle->Play();
    PlaySkillClip(
        std::nullopt, [this] { CreateDamage(); }, [this] { OnAnimationDone(); });
}

void TutorialDovadariStaticShock::CreateDamage() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner || !owner->CombatController)
        return;
    const engine::Vector3 from = _exitPoint ? _exitPoint->position() : OwnerPosition();
    // A wall cancels the strike even for enemies nearer than the wall: with Range 6 and a wall at
    // 5, an enemy at 2 is not hit either.
    if (engine::Physics::Raycast(from, OwnerForward(), Range, SkillBreakerLayerMask))
        return;
    // Each enemy once, however many of its colliders the box meets.
    const Targets hits = TutorialDamageHelper::CreateBoxCastDamageOneShot(
        *owner->CombatController, Range, Radius, EnemyLayerMask);
    if (!hits.empty())
        GiveDamageToTarget(hits);
}

// Hangs on the clip and not on the damage, so a blocked or missed shock still completes the use.
void TutorialDovadariStaticShock::OnAnimationDone() {
    SetActionLayerWeight(0);
    SkillUseCompleted();
}

}  // namespace Glimmets::PvP::Tutorial
