/*
 * Runs a pick-up from its appearance to its end. Update ages it until it despawns, unless Collect
 * comes first: that gives the character the boosts, books their end, raises the collected count
 * and then despawns the pick-up. The booked end shares ownership of the boosts and needs nothing
 * from the pick-up, which is gone long before it runs.
 */
#include "battle/arena/CollectableBuff.h"

#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/buffs/BonusBuffs.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/interfaces/CollectedBuffUIController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Glimmets::PvP::Collectable {

void CollectableBuff::OnEnable() {
    despawnTimer = 0;
    if (_collider)
        _collider->SetEnabled(true);
}

void CollectableBuff::Update() {
    // With a DeSpawnTime of 10 the frame times add up to 10 and the next Update despawns. A paused
    // pick-up keeps its full timer, so it goes on the first Update after the pause is lifted.
    if (despawnTimer < _collectableProperties.DeSpawnTime) {
        despawnTimer += engine::Time::deltaTime();
        return;
    }
    if (!despawnPaused)
        DeSpawn();
}

void CollectableBuff::Collect(PvPCharacterStateMachine& character) {
    _characterStateMachine = &character;
    if (_collider)
        _collider->SetEnabled(false);
    if (auto* buffs = character.BuffController.get()) {
        // Each test excludes the one opposite kind, so damage_hp passes both and gets both boosts.
        const bool health = _collectableType != CollectableType::damage;
        const bool damage = _collectableType != CollectableType::hp;
        if (health)
            _healthBuff = Buffs::HealthBuff::Make(_collectableProperties.HealtyAmount, *buffs);
        if (damage)
            _damageBuff = Buffs::DamageBuff::Make(_collectableProperties.DamageAmount, *buffs);
        ScheduleBoostEnd(character);
    }
    if (character.CollectedBuffUIController)
        character.CollectedBuffUIController->IncreaseCount();
    DeSpawn();
}

void CollectableBuff::ScheduleBoostEnd(PvPCharacterStateMachine& character) {
    engine::Ref<PvPCharacterStateMachine> collector = &character;
    // A combined pick-up's health boost stays for the rest of the battle.
    auto health = _collectableType == CollectableType::hp ? _healthBuff : nullptr;
    auto damage = _damageBuff;
    // The timer belongs to the character, and the lambda copies what it needs instead of capturing
    // this, because DeSpawn destroys the pick-up right after Collect.
    BattleTimers::After(character, static_cast<float>(_boostTime), [collector, health, damage] {
        auto* buffs = collector ? collector->BuffController.get() : nullptr;
        if (!buffs)
            return;
        if (health)
            buffs->RemoveHealthBuff(health);
        if (damage)
            buffs->RemoveDamageBuff(damage);
    });
}

void CollectableBuff::DeSpawn() {
    despawnTimer = 0;
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

}  // namespace Glimmets::PvP::Collectable
