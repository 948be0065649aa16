#pragma once

#include <string>

#include "battle/characters/health/PvPCharacterHealthController.h"
#include "engine/animation/AnimationPlayer.h"

namespace Glimmets::PvP {

// The local player's health controller: a hit also plays the screen's hit overlay.
class PvPPlayerHealthController : public PvPCharacterHealthController {
public:
    // The overlay's animation and the clip it plays forward (editor data).
    engine::Ref<engine::AnimationPlayer> HitSquare;
    std::string HitSquareClip = "HitSquare";

protected:
    void TakeDamageAnimations() override {
        PvPCharacterHealthController::TakeDamageAnimations();
        if (HitSquare)
            HitSquare->Play(HitSquareClip);
    }
};

}  // namespace Glimmets::PvP
