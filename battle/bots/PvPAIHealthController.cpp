/*
 * Picks the health bar's sprite by side, and leaves it as it is while the image or player is
 * missing.
 */
#include "battle/bots/PvPAIHealthController.h"

#include "battle/characters/PvPCharacterStateMachine.h"

namespace Glimmets::PvP {

void PvPAIHealthController::SetHealthBarVisualByLevel(int team) {
    if (!HealthBarImage || !Player)
        return;
    HealthBarImage->SetSprite(team == Player->Team ? AllyHealthBar : EnemyHealthBar);
}

}  // namespace Glimmets::PvP
