/*
 * Passes hits on to a character's health and reports the hits its own skills deal. An incoming hit
 * first restarts the wait before healing, then lowers the health and plays the creature's
 * reaction. An outgoing skill walks through its targets and, for each one, deals the damage, fires
 * the damage event and fills the evolution bar. The healing wait is a single delayed call,
 * replaced by each accepted hit and cancelled on death.
 */
#include "tutorial/characters/TutorialCharacterCombatController.h"

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "tutorial/characters/NumberText.h"
#include "tutorial/characters/TutorialCharacterHealthController.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/evolution/GlimmetTutorialEvolveController.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {

void TutorialCharacterCombatController::Awake() {
    PvpControllerService = FindService<TutorialControllerService>();
    _damageDoneEvent = FindService<TutorialDamageDoneEvent>();
}

void TutorialCharacterCombatController::ProcessUserInfo(const std::string* command) {
    engine::Log::Error(std::string("THIS SHOULDN'T BE PROCESSED HERE.. THERE SHOULD BE A BUG!") +
                       (command ? *command : std::string()));
}

void TutorialCharacterCombatController::TakeDamage(float damage,
                                                   TutorialCharacterStateMachine* damageDealer) {
    auto* health = CharacterHealthController.Get();
    if (!health)
        return;
    // While invulnerable, a hit that would kill is dropped whole, with no count, animation or new
    // wait. At 30 health a hit of 30 is ignored, but one of 29 lands and leaves 1.
    if (IsTutorialInvulnerableState && health->Health - damage <= 0)
        return;
    // Must come before the health changes: a deadly hit runs the death callbacks inside
    // TakeDamage, and a wait started after them would bring healing back to a dead character.
    OnCombatEnter();
    _isFirstDamageTaken = true;
    DamageTaken += damage;
    health->TakeDamage(damage, damageDealer);
    TakeDamageAnimations();
}

void TutorialCharacterCombatController::TakeDamageAnimations() {
    auto* owner = CharacterStateMachine.Get();
    auto* creature = owner ? owner->GlimmetController.Get() : nullptr;
    if (creature && creature->AnimationController)
        creature->AnimationController->PlayTakeDamageAnimations();
}

// The pointers in targets must not be null. The event and the bar get the skill's full Damage for
// each target, whatever that target made of it: 10 damage on three targets fills the bar by 30 in
// total.
void TutorialCharacterCombatController::GiveDamage(
    TutorialSkill& skill, const std::vector<ITutorialDamageable*>& targets) {
    engine::Log::Info("Default Damage Given:" + DefaultNumber(skill.Damage));
    TutorialCharacterStateMachine* dealer = skill.CharacterStateMachine.Get();
    for (ITutorialDamageable* target : targets) {
        target->TakeDamage(skill.Damage, dealer);
        if (_damageDoneEvent)
            _damageDoneEvent->Fire({skill.Damage, dealer, target, skill.SkillType});
        auto* owner = CharacterStateMachine.Get();
        auto* creature = owner ? owner->GlimmetController.Get() : nullptr;
        if (creature && creature->GlimmetTutorialEvolveController)
            creature->GlimmetTutorialEvolveController->FillEvolutionBar(skill.Damage);
    }
}

// Healing resumes 3 seconds after the last hit, and its first portion comes a second later: after
// a hit at second 10 it is enabled at 13 and heals at 14. A hit in between starts the count anew.
void TutorialCharacterCombatController::OnCombatEnter() {
    _healTween.Kill();
    auto* health = CharacterHealthController.Get();
    if (!health)
        return;
    health->DisableHealOverTime();
    _healTween = engine::Tweens::DelayedCall(
        *health, kHealWait, [health] { health->EnableHealOverTime(); }, true);
}

void TutorialCharacterCombatController::OnDeath() {
    _healTween.Kill();
}

}  // namespace Glimmets::PvP::Tutorial
