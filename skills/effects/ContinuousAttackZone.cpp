/*
 * Turns trigger contacts into one debuff per character and ends it once the last contact is gone.
 * OnTriggerEnter passes a collider through Affected, records it in inside_ and calls Give on the
 * character's first collider; OnTriggerExit and OnDisable take entries out again and call
 * TakeBack. The two halves are linked by the weak reference in each entry, which tells TakeBack
 * whether the debuff given here still exists.
 */
#include "skills/effects/ContinuousAttackZone.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace Glimmets {
namespace {

using PvP::ContinuousDamageTypes;

}  // namespace

PvP::PvPCharacterStateMachine* ContinuousAttackZone::Affected(engine::Collider& other) const {
    if (!EnemyLayer.Contains(other.gameObject().layer()))
        return nullptr;
    auto* combat = other.gameObject().GetComponentInParent<PvP::PvPCharacterCombatController>();
    auto* dealer = DamageDealer.Get();
    if (!combat || !dealer || combat == dealer)
        return nullptr;
    auto* entrant = combat->CharacterStateMachine.Get();
    auto* owner = dealer->CharacterStateMachine.Get();
    if (!entrant || !owner)
        return nullptr;
    // Team 0 does not count as a shared side: an owner on team 0 affects entrants on team 0 too,
    // while 1 against 1 is refused and 1 against 2 passes.
    if (owner->Team != 0 && owner->Team == entrant->Team)
        return nullptr;
    return entrant;
}

void ContinuousAttackZone::OnTriggerEnter(engine::Collider& other) {
    auto* character = Affected(other);
    if (!character)
        return;
    Entrant& entrant = inside_[character->GetInstanceID()];
    // operator[] creates an empty entry for a new id, so an empty set marks the first contact.
    // Further colliders of the same character are only recorded, which keeps the debuff from being
    // given twice.
    const bool first = entrant.colliders.empty();
    entrant.colliders.insert(other.GetInstanceID());
    if (!first)
        return;
    entrant.character = character;
    entrant.given = Give(*character);
}

void ContinuousAttackZone::OnTriggerExit(engine::Collider& other) {
    // Affected is not asked again here: if the layer, team or dealer changed meanwhile, its
    // refusal would leave the entry and its debuff in place.
    auto* combat = other.gameObject().GetComponentInParent<PvP::PvPCharacterCombatController>();
    auto* character = combat ? combat->CharacterStateMachine.Get() : nullptr;
    if (!character)
        return;
    auto it = inside_.find(character->GetInstanceID());
    // The erase runs inside the condition and returns 0 for a collider that was not counted. With
    // colliders 7 and 9 inside, the exit of 7 stops here and the exit of 9 goes on.
    if (it == inside_.end() || it->second.colliders.erase(other.GetInstanceID()) == 0 ||
        !it->second.colliders.empty())
        return;
    Entrant entrant = std::move(it->second);
    inside_.erase(it);
    TakeBack(entrant);
}

void ContinuousAttackZone::OnDisable() {
    // The entries move to a local map first, so nothing that changes inside_ during TakeBack can
    // disturb the loop. The clear is needed because a moved-from map has unspecified contents.
    auto inside = std::move(inside_);
    inside_.clear();
    for (auto& [id, entrant] : inside)
        TakeBack(entrant);
}

std::shared_ptr<PvP::Buffs::Buff> ContinuousAttackZone::Give(
    PvP::PvPCharacterStateMachine& target) const {
    auto* buffs = target.BuffController.get();
    auto* dealer = DamageDealer ? DamageDealer->CharacterStateMachine.Get() : nullptr;
    if (!buffs)
        return nullptr;
    // A divider below 1 counts as 1, which rules out dividing by zero. Ticks round up: damage 100
    // with divider 3 gives 34 a tick.
    const int divider = std::max(1, ContinuousDamageInfo.CurrentTotalDamageDivider);
    const float tick = std::ceil(CurrentDamage / static_cast<float>(divider));
    const int count = ContinuousDamageInfo.TotalDamageCount;
    std::shared_ptr<PvP::Buffs::Buff> buff;
    switch (ContinuousDamageInfo.ContinuousDamageType) {
        case ContinuousDamageTypes::Normal:
            buff = std::make_shared<PvP::Buffs::NormalDamageDeBuff>(tick, dealer, target, count);
            break;
        case ContinuousDamageTypes::Burn:
            buff = std::make_shared<PvP::Buffs::BurnDamageDeBuff>(tick, dealer, target, count);
            break;
        case ContinuousDamageTypes::Poison:
            buff = std::make_shared<PvP::Buffs::PoisonDamageDeBuff>(tick, dealer, target, count);
            break;
        case ContinuousDamageTypes::Slow: {
            auto slow = std::make_shared<PvP::Buffs::SlowDownDeBuff>(dealer, target, kSlowDecrease,
                                                                     kSlowDuration);
            buffs->AddSlowDownDeBuff(slow);
            return slow;
        }
        // The character stays listed in inside_ with an empty reference, so TakeBack finds nothing
        // to end.
        case ContinuousDamageTypes::None:
        case ContinuousDamageTypes::Stun:
            return nullptr;
    }
    buffs->AddContinuousDamageDeBuff(buff);
    return buff;
}

void ContinuousAttackZone::TakeBack(Entrant& entrant) const {
    // The controller holds the only reference: a debuff that was replaced or cleared is gone.
    auto given = entrant.given.lock();
    auto* character = entrant.character.Get();
    auto* buffs = character ? character->BuffController.get() : nullptr;
    if (!given || !buffs)
        return;
    // The kind is read from the debuff itself, so a later change to ContinuousDamageInfo cannot
    // end a different kind.
    const ContinuousDamageTypes type = given->ContinuousDamageType;
    if (type == ContinuousDamageTypes::Slow) {
        given->StopContinuousDeBuff(0);
        buffs->RemoveSlowDownDeBuff();
        return;
    }
    // One entry per kind: ours, still listed, is the one the controller removes.
    buffs->RemoveContinuousDamageDeBuff(type,
                                        type == ContinuousDamageTypes::Normal ? 0 : kStopDelay);
}

}  // namespace Glimmets
