#pragma once

#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"

namespace Glimmets::PvP {

class Skill;

// The snapshot of a skill's numbers and layers that every effect of the skill shares; built by
// the skill's SetSkillInfo after the level stats are written.
struct SkillStatsInfo {
    bool CanBreakWalls = false;
    float DamageRadius = 0;  // the skill's Radius
    float AttackRange = 0;   // the skill's Range
    float AttackSpeed = 0;   // the skill's Speed, units per second
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask SkillBreakerLayerMask;  // walls
    engine::LayerMask BreakableCollectableLayerMask;
    engine::LayerMask BreakableLayerMask;
    engine::Ref<PvP::Skill> Skill;  // may be empty
};

}  // namespace Glimmets::PvP
