#pragma once

#include "battle/characters/health/PvPCharacterHealthController.h"
#include "engine/tween/TweenAnimation.h"

namespace Glimmets::PvP {

// The local player's health controller: a hit also plays the screen's hit overlay forward.
class PvPPlayerHealthController : public PvPCharacterHealthController {
public:
    // The overlay's authored tween (editor data); may be missing.
    engine::Ref<engine::TweenAnimation> HitSquare;

protected:
    void TakeDamageAnimations() override {
        PvPCharacterHealthController::TakeDamageAnimations();
        if (HitSquare)
            HitSquare->PlayForward();
    }
};

}  // namespace Glimmets::PvP
