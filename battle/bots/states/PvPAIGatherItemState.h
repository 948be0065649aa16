#pragma once

#include "battle/bots/states/PvPAIBaseState.h"
#include "engine/Transform.h"

namespace Glimmets::PvP {

// Circles a breakable object at the basic skill's range, to random points around it; the
// attacks come from later decisions.
class PvPAIGatherItemState : public PvPAIBaseState {
public:
    PvPAIGatherItemState(PvPAIStateMachine& machine, float skillRange, engine::Transform& item);

    engine::Ref<engine::Transform> Item;
    float _skillRange = 0;
    engine::Vector3 _posToBe{0.0f};

    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override { UncheckDeath(); }

    void SetNewPosToBe();
};

}  // namespace Glimmets::PvP
