#pragma once

#include <string>

#include "battle/bots/decisions/PvPAICombatState.h"
#include "battle/bots/states/PvPAIBaseState.h"

namespace Glimmets::PvP {

class PvPCharacterCombatController;

// Flees from the enemies and hazards in sight to a point three units away, worked out again on
// each interval, on arrival and on every hit taken; uses the basic skill on an enemy within its
// range when it is ready.
class PvPAIRunAwayFromClosestEnemyState : public PvPAIBaseState {
public:
    PvPAIRunAwayFromClosestEnemyState(PvPAIStateMachine& machine, std::string label,
                                      float changeEscapePointInterval);

    PvPAICombatState _combatState;
    engine::Vector3 _escapePoint{0.0f};
    float _changeEscapePointInterval = 1;
    float _changeEscapePointTimer = 0;
    engine::Ref<PvPCharacterCombatController> _pvpCharacterCombatController;
    float _safeDistance = 10;

    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override;

    void SetNewEscapePoint();

private:
    void Refresh();

    engine::ListenerToken _damageToken = 0;
};

}  // namespace Glimmets::PvP
