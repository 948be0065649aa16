#pragma once

#include <memory>

#include "battle/arena/ICollectable.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
namespace Buffs {
class DamageBuff;
class HealthBuff;
}  // namespace Buffs
}  // namespace Glimmets::PvP

namespace Glimmets::PvP::Collectable {

// A pick-up lying in the arena: it vanishes (and is destroyed) after its despawn time unless
// despawnPaused holds it, and collected it gives its collector timed boosts: a combined pick-up
// a health and a damage boost (the health boost stays for the rest of the battle), the others
// the one of their kind. A boost's end is a timer of the collector's own, so it dies with the
// collector and outlives the pick-up. Main thread only.
class CollectableBuff : public engine::Behaviour, public ICollectable {
public:
    CollectableType _collectableType = CollectableType::damage_hp;
    CollectableProperties _collectableProperties;
    engine::Ref<engine::Collider> _collider;
    int _boostTime = 10;  // seconds a collected boost lasts
    float despawnTimer = 0;
    bool despawnPaused = false;
    engine::Ref<PvPCharacterStateMachine> _characterStateMachine;
    std::shared_ptr<Buffs::DamageBuff> _damageBuff;
    std::shared_ptr<Buffs::HealthBuff> _healthBuff;

    // Collider on; the despawn time starts running.
    void OnEnable() override;
    void Update() override;

    void Collect(PvPCharacterStateMachine& character) override;
    // The pick-up goes: inactive at once, destroyed at the end of the frame.
    void DeSpawn() override;
    const CollectableProperties& GetProperties() const override { return _collectableProperties; }

private:
    void ScheduleBoostEnd(PvPCharacterStateMachine& character);
};

}  // namespace Glimmets::PvP::Collectable
