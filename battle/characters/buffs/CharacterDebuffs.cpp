/*
 * Implements the debuffs that run on their own timers: a slow that expires once and damage that
 * ticks every second. Each starts its timer in its constructor, and when it is done it asks the
 * target's buff controller to take it off the list. The callbacks capture the raw debuff pointer,
 * which depends on the Buff destructor killing both timers.
 */
#include "battle/characters/buffs/CharacterDebuffs.h"

#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"

namespace Glimmets::PvP::Buffs {

SlowDownDeBuff::SlowDownDeBuff(PvPCharacterStateMachine* dealer, PvPCharacterStateMachine& target,
                               float decreaseMovementSpeedPercent, float duration)
    : Buff(ContinuousDamageTypes::Slow),
      DecreaseMovementSpeedPercent(decreaseMovementSpeedPercent),
      DamageDealer(dealer),
      Target(&target) {
    _continuousDeBuffTween = BattleTimers::After(target, duration, [this] {
        // Erasing the slow can drop its last owner and destroy this object, so nothing that uses
        // it may follow this call.
        if (Target && Target->BuffController)
            Target->BuffController->RemoveSlowDownDeBuff();
    });
}

void SlowDownDeBuff::StopContinuousDeBuff(float) {
    _continuousDeBuffTween.Kill();
}

DamageOverTimeDeBuff::DamageOverTimeDeBuff(ContinuousDamageTypes type, float damagePerTick,
                                           PvPCharacterStateMachine* dealer,
                                           PvPCharacterStateMachine& target, int damageCount,
                                           bool hitAtOnce)
    : Buff(type),
      BuffAmount(damagePerTick),
      DamageDealer(dealer),
      Target(&target),
      _damageCount(damageCount) {
    // This hit lands inside the constructor, before the debuff can be in a controller's list.
    if (hitAtOnce)
        Hit();
    _deBuffStopTween.Kill();
    // A negative count becomes -1, which repeats until stopped, and 0 is raised to one tick: -5
    // gives -1, 0 gives 1 and 3 stays 3.
    const int loops = _damageCount < 0 ? -1 : std::max(_damageCount, 1);
    _continuousDeBuffTween = BattleTimers::Every(target, 1.0f, loops, [this] {
                                 Tick();
                             }).OnComplete([this] { RemoveFromTarget(); });
}

void DamageOverTimeDeBuff::StopContinuousDeBuff(float delay) {
    if (delay <= 0 || !Target) {
        _continuousDeBuffTween.Kill();
        return;
    }
    _deBuffStopTween =
        BattleTimers::After(*Target, delay, [this] { _continuousDeBuffTween.Kill(); });
}

void DamageOverTimeDeBuff::Hit() {
    if (Target && Target->CombatController)
        Target->CombatController->TakeDamage(BuffAmount, DamageDealer.Get());
}

// Health is read after the hit, so a target found at 0 loses the debuff without waiting for the
// remaining ticks.
void DamageOverTimeDeBuff::Tick() {
    Hit();
    auto* health = Target ? Target->HealthController() : nullptr;
    if (health && health->GetHealth() <= 0)
        RemoveFromTarget();
}

// Removal goes by kind, not by object; that finds this debuff because AddContinuousDamageDeBuff
// keeps one entry per kind.
void DamageOverTimeDeBuff::RemoveFromTarget() {
    if (Target && Target->BuffController)
        Target->BuffController->RemoveContinuousDamageDeBuff(ContinuousDamageType, 0);
}

BurnDamageDeBuff::BurnDamageDeBuff(float damage, PvPCharacterStateMachine* dealer,
                                   PvPCharacterStateMachine& target, int count)
    : DamageOverTimeDeBuff(ContinuousDamageTypes::Burn, damage, dealer, target, count) {}

PoisonDamageDeBuff::PoisonDamageDeBuff(float damage, PvPCharacterStateMachine* dealer,
                                       PvPCharacterStateMachine& target, int count)
    : DamageOverTimeDeBuff(ContinuousDamageTypes::Poison, damage, dealer, target, count) {}

NormalDamageDeBuff::NormalDamageDeBuff(float damage, PvPCharacterStateMachine* dealer,
                                       PvPCharacterStateMachine& target, int count)
    : DamageOverTimeDeBuff(ContinuousDamageTypes::Normal, damage, dealer, target, count, true) {}

}  // namespace Glimmets::PvP::Buffs
