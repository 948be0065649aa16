#pragma once

#include <string>

#include "battle/bots/decisions/PvPAICombatState.h"
#include "battle/bots/states/PvPAIBaseState.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

// Walks to a point near an enemy (worked out once, when the state is made) and, when an enemy
// comes within the danger distance and an attack is allowed, uses the basic skill on the way.
// Back to roaming when the enemy's object is gone.
class PvPAIChaseEnemyState : public PvPAIBaseState {
public:
    PvPAIChaseEnemyState(PvPAIStateMachine& machine, PvPCharacterStateMachine& target,
                         float distance, PvPAICombatState snapshot, std::string label);

    engine::Ref<PvPCharacterStateMachine> _target;
    float _distance = 0;
    engine::Vector3 _pos{0.0f};
    PvPAICombatState _pvpAICombatState;
    float _dangerDistance = 3;
    float _randomPositioningOffset = 2;
    float _directionalFactor = 5;

    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override { UncheckDeath(); }

private:
    void FindChasePos(float distance);
};

}  // namespace Glimmets::PvP
