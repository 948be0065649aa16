/*
 * Decides when a bot's creature may evolve, in one of two modes that a remote setting picks at
 * each call. SetAICanEvolveCondition starts a wait in the cooldown mode and otherwise empties the
 * meter, which FillEvolutionBar then fills. Both modes end by setting GlimmetCanEvolve on the
 * controller handed over in Init.
 */
#include "battle/bots/PvPAIEvolutionController.h"

#include <algorithm>

#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/scene/PvPControllerService.h"
#include "foundation/services/ServiceLocator.h"
#include "online/config/RemoteConfig.h"

namespace Glimmets::PvP {

bool PvPAIEvolutionController::ActivatedEvolveButtonWithCooldown() {
    auto& config = RemoteConfig::GetInstance();
    return config.GetRemoteBoolValue(config.ActiavtedWithCooldownButton);
}

void PvPAIEvolutionController::Init(PvPCharacterStateMachine& character,
                                    GlimmetEvolveController& evolve) {
    _character = &character;
    _glimmetEvolveController = &evolve;
    auto* locator = ServiceLocator::Instance();
    _pvpControllerService = locator ? locator->Get<PvPControllerService>() : nullptr;
}

void PvPAIEvolutionController::SetAICanEvolveCondition() {
    if (ActivatedEvolveButtonWithCooldown()) {
        const float seconds = _character ? _character->EvolutionCoolDown : 0;
        // An earlier wait still running would otherwise allow the evolution before the new
        // cooldown has passed.
        _cooldown.Kill();
        _cooldown = BattleTimers::After(*this, seconds, [this] {
            if (_glimmetEvolveController)
                _glimmetEvolveController->GlimmetCanEvolve = true;
        });
        return;
    }
    // Clearing the flag reopens the meter, since FillEvolutionBar ignores points while it is set.
    HasEvolve = false;
    EvolvePoint = 0;
}

void PvPAIEvolutionController::FillEvolutionBar(float evolvePointAmount) {
    auto& config = RemoteConfig::GetInstance();
    if (ActivatedEvolveButtonWithCooldown() ||
        !config.GetRemoteBoolValue(config.PlayerEvolveActive) || HasEvolve)
        return;
    // From 4800, adding 300 gives 5100, which is cut to 5000 and allows the evolution; from 100,
    // adding -250 leaves 0.
    EvolvePoint += evolvePointAmount;
    if (EvolvePoint < 0) {
        EvolvePoint = 0;
        return;
    }
    EvolvePoint = std::min(EvolvePoint, kMaxEvolvePoint);
    if (EvolvePoint >= kMaxEvolvePoint)
        AllowEvolve();
}

void PvPAIEvolutionController::AllowEvolve() {
    HasEvolve = true;
    if (_glimmetEvolveController)
        _glimmetEvolveController->GlimmetCanEvolve = true;
}

}  // namespace Glimmets::PvP
