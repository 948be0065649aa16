#pragma once

#include "battle/characters/buffs/Buff.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::PvP::Buffs {

// A slow: the target moves at DecreaseMovementSpeedPercent of its base speed until the duration
// timer (bound to the target) removes it.
class SlowDownDeBuff : public Buff {
public:
    SlowDownDeBuff(PvPCharacterStateMachine* dealer, PvPCharacterStateMachine& target,
                   float decreaseMovementSpeedPercent, float duration);

    float DecreaseMovementSpeedPercent;
    engine::Ref<PvPCharacterStateMachine> DamageDealer;
    engine::Ref<PvPCharacterStateMachine> Target;

    // Kills the duration timer at once, whatever the delay.
    void StopContinuousDeBuff(float delay) override;
};

// Damage every second through the target's combat controller, _damageCount times (0 ticks once,
// a negative count until stopped). The tick timers are bound to the target.
class DamageOverTimeDeBuff : public Buff {
public:
    DamageOverTimeDeBuff(ContinuousDamageTypes type, float damagePerTick,
                         PvPCharacterStateMachine* dealer, PvPCharacterStateMachine& target,
                         int damageCount, bool hitAtOnce = false);

    float BuffAmount;  // damage per tick
    engine::Ref<PvPCharacterStateMachine> DamageDealer;
    engine::Ref<PvPCharacterStateMachine> Target;

    // Kills the ticks after delay seconds.
    void StopContinuousDeBuff(float delay) override;

private:
    void Hit();
    void Tick();
    void RemoveFromTarget();

    int _damageCount;
};

class BurnDamageDeBuff : public DamageOverTimeDeBuff {
public:
    BurnDamageDeBuff(float damage, PvPCharacterStateMachine* dealer,
                     PvPCharacterStateMachine& target, int count);
};

class PoisonDamageDeBuff : public DamageOverTimeDeBuff {
public:
    PoisonDamageDeBuff(float damage, PvPCharacterStateMachine* dealer,
                       PvPCharacterStateMachine& target, int count);
};

// Hits at once, then ticks like a burn: count + 1 hits in all.
class NormalDamageDeBuff : public DamageOverTimeDeBuff {
public:
    NormalDamageDeBuff(float damage, PvPCharacterStateMachine* dealer,
                       PvPCharacterStateMachine& target, int count);
};

}  // namespace Glimmets::PvP::Buffs
