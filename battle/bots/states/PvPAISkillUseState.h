#pragma once

#include "battle/bots/states/PvPAIBaseState.h"
#include "battle/interfaces/SkillTypes.h"

namespace Glimmets::PvP {

// While one of the bot's skills plays: the bot walks on (to the decision maker's desired point
// when asked) only if the skill lets it move, without turning.
class PvPAISkillUseState : public PvPAIBaseState {
public:
    static constexpr float kTurnSpeed = 1000;

    PvPAISkillUseState(PvPAIStateMachine& machine, SkillType skill);

    void Enter() override;
    void Tick(float) override { SetAnimation(); }
    void Exit() override;
};

}  // namespace Glimmets::PvP
