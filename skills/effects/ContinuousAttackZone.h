#pragma once

#include <map>
#include <memory>
#include <set>

#include "battle/interfaces/SkillTypes.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"

namespace Glimmets::PvP {
class PvPCharacterCombatController;
class PvPCharacterStateMachine;
namespace Buffs {
class Buff;
}
}  // namespace Glimmets::PvP

namespace Glimmets {

// The lingering zone an attack effect leaves: a trigger on its own object that gives each enemy
// inside the effect's lasting debuff and takes it away when the enemy leaves. A character counts
// as inside while any of its colliders is; leaving removes only the debuff this zone gave that
// character, and disabling the zone is a leave for everyone inside. Deals no direct damage. Its
// fields are given by its effect. Main thread only (trigger callbacks).
class ContinuousAttackZone : public engine::Behaviour {
public:
    static constexpr float kSlowDecrease = 0.5f;
    static constexpr float kSlowDuration = 4.0f;
    static constexpr float kStopDelay = 1.0f;  // burn and poison tick on after the leave

    engine::LayerMask EnemyLayer;
    engine::Ref<PvP::PvPCharacterCombatController> DamageDealer;
    PvP::ContinuousDamageInfo ContinuousDamageInfo;
    float CurrentDamage = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    // Characters inside now.
    int InsideCount() const { return static_cast<int>(inside_.size()); }

private:
    struct Entrant {
        engine::Ref<PvP::PvPCharacterStateMachine> character;
        std::set<int> colliders;  // instance ids of its colliders inside
        std::weak_ptr<PvP::Buffs::Buff> given;
    };

    // The entrant's character when the zone acts on it.
    PvP::PvPCharacterStateMachine* Affected(engine::Collider& other) const;
    std::shared_ptr<PvP::Buffs::Buff> Give(PvP::PvPCharacterStateMachine& target) const;
    void TakeBack(Entrant& entrant) const;

    std::map<int, Entrant> inside_;  // by the character's instance id
};

}  // namespace Glimmets
