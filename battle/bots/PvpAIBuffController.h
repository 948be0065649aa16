#pragma once

#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/rage/PvpCharacterRageController.h"

namespace Glimmets::PvP {

class PvPAIStateMachine;

// The plain controllers a bot makes for itself: its buffs and its rage, bound to the bot.
class PvpAIBuffController : public PvpCharacterBuffController {
public:
    explicit PvpAIBuffController(PvPAIStateMachine& bot);

    PvPAIStateMachine& AiStateMachine;
};

class PvpAIRageController : public PvpCharacterRageController {
public:
    using PvpCharacterRageController::PvpCharacterRageController;
};

}  // namespace Glimmets::PvP
