#pragma once

#include <vector>

#include "battle/bots/BotGeometry.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

class MapObject;
class PvPCharacterStateMachine;

// What a bot sees around it when it decides (its scan box): living enemies in roster order with
// the weakest, strongest and closest, the wanted ones among them, intact breakable objects with
// the closest, and the hazard effects as they were at the scan.
struct PvPAICombatState {
    float _strongestHP = 0;
    float _weakestHP = 9999;
    float _closestEnemyRange = 9999;
    float _closestCollectableRange = 9999;
    engine::Ref<PvPCharacterStateMachine> StrongestEnemy;
    engine::Ref<PvPCharacterStateMachine> WeakestEnemy;
    engine::Ref<PvPCharacterStateMachine> ClosestEnemy;
    std::vector<engine::Ref<PvPCharacterStateMachine>> Enemies;
    std::vector<engine::Ref<PvPCharacterStateMachine>> WantedEnemies;
    engine::Ref<MapObject> ClosestCollectable;
    std::vector<engine::Ref<MapObject>> Collectables;
    std::vector<BotGeometry::Hazard> SkillParticles;

    bool HasEnemies() const { return !Enemies.empty(); }
    std::vector<engine::Vector3> HazardPositions() const {
        std::vector<engine::Vector3> positions;
        for (const auto& hazard : SkillParticles)
            positions.push_back(hazard.position);
        return positions;
    }
};

}  // namespace Glimmets::PvP
