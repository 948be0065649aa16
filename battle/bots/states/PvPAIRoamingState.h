#pragma once

#include "battle/bots/states/PvPAIBaseState.h"

namespace Glimmets::PvP {

// Walks to random reachable points of the map inside the death zone, picking the next one on
// arrival or when the zone has shrunk past the current one.
class PvPAIRoamingState : public PvPAIBaseState {
public:
    using PvPAIBaseState::PvPAIBaseState;

    engine::Vector3 _roamPoint{0.0f};

    void Enter() override;
    // The entry that keeps the agent controller's current target.
    void EnterWithoutSwitch();
    void Tick(float deltaTime) override;
    void Exit() override { UncheckDeath(); }

    void PickNewRandomPosition();

private:
    void RandomRoam();
};

}  // namespace Glimmets::PvP
