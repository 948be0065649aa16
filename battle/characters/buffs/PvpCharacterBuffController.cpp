/*
 * Keeps the lists of buffs on one character and pushes their effect out. Damage, speed and
 * cooldown bonuses are only summed when asked for, while a new stun or a change to the health
 * bonuses or the slow is passed on at once to the character or its health controller. Changes to
 * the continuous list are announced through two events, which the combat controller uses to switch
 * effects. Entries leave that list through RemoveEntry, so each departure fires the removal event
 * once.
 */
#include "battle/characters/buffs/PvpCharacterBuffController.h"

#include <algorithm>

#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/health/PvPCharacterHealthController.h"

namespace Glimmets::PvP {
namespace {

template <class T>
float Sum(const std::vector<std::shared_ptr<T>>& buffs) {
    float sum = 0;
    for (const auto& b : buffs)
        sum += b->BuffAmount;
    return sum;
}

template <class T>
void Append(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> buff) {
    if (buff)
        list.push_back(std::move(buff));
}

// Matches by pointer, so of two buffs with equal amounts only the given one goes; a buff that is
// not listed is ignored.
template <class T>
void Erase(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& buff) {
    auto it = std::find(list.begin(), list.end(), buff);
    if (it != list.end())
        list.erase(it);
}

}  // namespace

PvpCharacterBuffController::PvpCharacterBuffController(PvPCharacterStateMachine& owner)
    : CharacterStateMachine(owner) {}

float PvpCharacterBuffController::GetDamageBuff() const {
    return Sum(DamageBuffs);
}

float PvpCharacterBuffController::GetSpeedBuff() const {
    return Sum(SpeedBuffs);
}

float PvpCharacterBuffController::GetCooldownBuff() const {
    // Bonuses of 0.3 and 0.2 sum to 0.5 and come back as 0.4.
    return std::min(Sum(CooldownBuffs), _maxCooldownBuff);
}

void PvpCharacterBuffController::AddDamageBuff(std::shared_ptr<Buffs::DamageBuff> buff) {
    Append(DamageBuffs, std::move(buff));
}
void PvpCharacterBuffController::RemoveDamageBuff(const std::shared_ptr<Buffs::DamageBuff>& buff) {
    Erase(DamageBuffs, buff);
}
void PvpCharacterBuffController::AddSpeedBuff(std::shared_ptr<Buffs::SpeedBuff> buff) {
    Append(SpeedBuffs, std::move(buff));
}
void PvpCharacterBuffController::RemoveSpeedBuff(const std::shared_ptr<Buffs::SpeedBuff>& buff) {
    Erase(SpeedBuffs, buff);
}
void PvpCharacterBuffController::AddCooldownBuff(std::shared_ptr<Buffs::CooldownBuff> buff) {
    Append(CooldownBuffs, std::move(buff));
}
void PvpCharacterBuffController::RemoveCooldownBuff(
    const std::shared_ptr<Buffs::CooldownBuff>& buff) {
    Erase(CooldownBuffs, buff);
}

void PvpCharacterBuffController::AddHealthBuff(std::shared_ptr<Buffs::HealthBuff> buff) {
    Append(HealthBuffs, std::move(buff));
    CalculateCharacterHealth();
}

void PvpCharacterBuffController::RemoveHealthBuff(const std::shared_ptr<Buffs::HealthBuff>& buff) {
    Erase(HealthBuffs, buff);
    CalculateCharacterHealth();
}

void PvpCharacterBuffController::AddStunDeBuff(std::shared_ptr<Buffs::StunDebuff> stun) {
    if (!stun)
        return;
    StunDebuffs.push_back(std::move(stun));
    CalculateCharacterStunDuration();
}

void PvpCharacterBuffController::AddSlowDownDeBuff(std::shared_ptr<Buffs::SlowDownDeBuff> slow) {
    if (!slow)
        return;
    if (!SlowDownDeBuffs.empty()) {
        // RemoveSlowDownDeBuff erases whichever slow is in front, so an old timer left running
        // would end the new slow early.
        SlowDownDeBuffs.front()->StopContinuousDeBuff(0);
        SlowDownDeBuffs.erase(SlowDownDeBuffs.begin());
    }
    // Read before the move, which leaves slow null.
    const float percent = slow->DecreaseMovementSpeedPercent;
    SlowDownDeBuffs.push_back(std::move(slow));
    CharacterStateMachine.OnSlowDown(percent);
}

void PvpCharacterBuffController::RemoveSlowDownDeBuff() {
    if (SlowDownDeBuffs.empty())
        return;
    SlowDownDeBuffs.erase(SlowDownDeBuffs.begin());
    // Factor 1 restores the full base speed.
    CharacterStateMachine.OnSlowDown(1);
}

void PvpCharacterBuffController::AddContinuousDamageDeBuff(BuffPtr buff) {
    if (!buff)
        return;
    auto same = std::find_if(
        ContinuousDamagesDeBuffs.rbegin(), ContinuousDamagesDeBuffs.rend(),
        [&](const BuffPtr& b) { return b->ContinuousDamageType == buff->ContinuousDamageType; });
    if (same != ContinuousDamagesDeBuffs.rend()) {
        // Replaced at once, so the new entry never shares the list with the one it replaces.
        (*same)->StopContinuousDeBuff(0);
        RemoveEntry(*same);
    }
    ContinuousDamagesDeBuffs.push_back(buff);
    OnContinuousDamageAdded.Fire(buff);
}

void PvpCharacterBuffController::RemoveContinuousDamageDeBuff(ContinuousDamageTypes type,
                                                              float stopDelay) {
    auto it = std::find_if(ContinuousDamagesDeBuffs.begin(), ContinuousDamagesDeBuffs.end(),
                           [type](const BuffPtr& b) { return b->ContinuousDamageType == type; });
    if (it == ContinuousDamagesDeBuffs.end())
        return;
    // This copy keeps the debuff alive through the call, even if the list's reference is dropped
    // meanwhile.
    BuffPtr entry = *it;
    entry->StopContinuousDeBuff(stopDelay);
    // The timer holds a weak pointer and removes exactly this entry: if a debuff of the same kind
    // replaced it during the delay, RemoveEntry finds nothing to erase and the replacement stays.
    std::weak_ptr<Buffs::Buff> weak = entry;
    BattleTimers::After(CharacterStateMachine, stopDelay, [this, weak] {
        if (auto e = weak.lock())
            RemoveEntry(e);
    });
}

void PvpCharacterBuffController::RemoveEntry(const BuffPtr& entry) {
    auto it = std::find(ContinuousDamagesDeBuffs.begin(), ContinuousDamagesDeBuffs.end(), entry);
    if (it == ContinuousDamagesDeBuffs.end())
        return;
    // The parameter may refer to the very list slot being erased, as in the call from
    // AddContinuousDamageDeBuff, so the event needs a copy.
    BuffPtr kept = entry;
    ContinuousDamagesDeBuffs.erase(it);
    OnContinuousDamageRemoved.Fire(kept);
}

void PvpCharacterBuffController::ResetAllBuffs() {
    // Iterates over a copy, since removal can change the list.
    const auto entries = ContinuousDamagesDeBuffs;
    for (const auto& entry : entries)
        RemoveContinuousDamageDeBuff(entry->ContinuousDamageType, 0);
    RemoveSlowDownDeBuff();
}

// Sends the whole sum each time instead of a difference, so removing the last health buff sends 0.
void PvpCharacterBuffController::CalculateCharacterHealth() {
    if (auto* health = CharacterStateMachine.HealthController())
        health->SetMaxHealthWithBuff(Sum(HealthBuffs));
}

// Needs a stun in the list; AddStunDeBuff has just pushed one when it calls this. The duration
// sent is that of the newest stun, even if an older one was longer.
void PvpCharacterBuffController::CalculateCharacterStunDuration() {
    CharacterStateMachine.LockMovementWithStun(StunDebuffs.back()->StunDuration);
}

}  // namespace Glimmets::PvP
