/*
 * Binds a buff controller to one bot, which must outlive its AiStateMachine reference.
 */
#include "battle/bots/PvpAIBuffController.h"

#include "battle/bots/PvPAIStateMachine.h"

namespace Glimmets::PvP {

PvpAIBuffController::PvpAIBuffController(PvPAIStateMachine& bot)
    : PvpCharacterBuffController(bot), AiStateMachine(bot) {}

}  // namespace Glimmets::PvP
