#pragma once

#include <memory>
#include <vector>

#include "battle/characters/buffs/BonusBuffs.h"
#include "battle/characters/buffs/Buff.h"
#include "battle/characters/buffs/CharacterDebuffs.h"
#include "engine/ListenerList.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

// The timed bonuses and maluses on one character: the sums the game reads, the continuous
// debuff list whose changes switch the debuff effects, the one slow and the stuns. Owned by its
// character; its removal timers are bound to the character. Main thread only.
class PvpCharacterBuffController {
public:
    explicit PvpCharacterBuffController(PvPCharacterStateMachine& owner);
    virtual ~PvpCharacterBuffController() = default;
    PvpCharacterBuffController(const PvpCharacterBuffController&) = delete;
    PvpCharacterBuffController& operator=(const PvpCharacterBuffController&) = delete;

    using BuffPtr = std::shared_ptr<Buffs::Buff>;

    engine::ListenerList<const BuffPtr&> OnContinuousDamageAdded;
    engine::ListenerList<const BuffPtr&> OnContinuousDamageRemoved;
    PvPCharacterStateMachine& CharacterStateMachine;
    std::vector<std::shared_ptr<Buffs::DamageBuff>> DamageBuffs;
    std::vector<std::shared_ptr<Buffs::SpeedBuff>> SpeedBuffs;
    std::vector<std::shared_ptr<Buffs::CooldownBuff>> CooldownBuffs;
    std::vector<std::shared_ptr<Buffs::HealthBuff>> HealthBuffs;
    std::vector<std::shared_ptr<Buffs::StunDebuff>> StunDebuffs;
    std::vector<std::shared_ptr<Buffs::SlowDownDeBuff>> SlowDownDeBuffs;
    std::vector<BuffPtr> ContinuousDamagesDeBuffs;
    float _maxCooldownBuff = 0.4f;

    float GetDamageBuff() const;
    float GetSpeedBuff() const;
    // Capped at 0.4.
    float GetCooldownBuff() const;

    void AddDamageBuff(std::shared_ptr<Buffs::DamageBuff> buff);
    void RemoveDamageBuff(const std::shared_ptr<Buffs::DamageBuff>& buff);
    void AddSpeedBuff(std::shared_ptr<Buffs::SpeedBuff> buff);
    void RemoveSpeedBuff(const std::shared_ptr<Buffs::SpeedBuff>& buff);
    void AddCooldownBuff(std::shared_ptr<Buffs::CooldownBuff> buff);
    void RemoveCooldownBuff(const std::shared_ptr<Buffs::CooldownBuff>& buff);
    // Both recompute the maximum health (and re-send the health at the same fraction).
    void AddHealthBuff(std::shared_ptr<Buffs::HealthBuff> buff);
    void RemoveHealthBuff(const std::shared_ptr<Buffs::HealthBuff>& buff);
    // Stuns the owner for the new stun's duration.
    void AddStunDeBuff(std::shared_ptr<Buffs::StunDebuff> stun);
    // Only the newest slow applies: an older one is stopped and removed first.
    void AddSlowDownDeBuff(std::shared_ptr<Buffs::SlowDownDeBuff> slow);
    void RemoveSlowDownDeBuff();
    // An entry of the same kind is replaced.
    void AddContinuousDamageDeBuff(BuffPtr buff);
    // The first entry of that kind is stopped and, stopDelay seconds later, removed.
    void RemoveContinuousDamageDeBuff(ContinuousDamageTypes type, float stopDelay);
    // Clears the continuous list and the slow; the bonuses stay.
    void ResetAllBuffs();
    void OnDeath() { ResetAllBuffs(); }

private:
    void CalculateCharacterHealth();
    void CalculateCharacterStunDuration();
    void RemoveEntry(const BuffPtr& entry);
};

// The local player's buff controller.
class PvpPlayerBuffController : public PvpCharacterBuffController {
public:
    using PvpCharacterBuffController::PvpCharacterBuffController;
};

}  // namespace Glimmets::PvP
