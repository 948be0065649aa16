#pragma once

#include "battle/characters/evolution/PvPCharacterEvolutionController.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

class EvolutionButton;
class PvPControllerService;

// The local player's evolution driver: the evolve button in place of the second skill's
// joystick, charged by a cooldown or by evolve points as the remote flags say. Only initialised
// while "player_evolve_active" is on. Does nothing for a dead character: a recharge asked for
// meanwhile starts at the revive.
class PvPPlayerEvolutionController : public PvPCharacterEvolutionController {
public:
    bool ActivatedEvolveButtonWithCooldown() override;
    void SetAICanEvolveCondition() override;
    void Init(PvPCharacterStateMachine& character, GlimmetEvolveController& evolve) override;
    void SetEvolutionDuration() override;
    void FillEvolutionBar(float evolvePointAmount) override;
    // The character is alive again.
    void OnRevive();

private:
    bool CharacterAlive() const;

    engine::Ref<PvPControllerService> _pvpControllerService;
    engine::Ref<EvolutionButton> _evolutionButton;
    engine::Ref<PvPCharacterStateMachine> _pvPCharacterStateMachine;
    engine::Ref<GlimmetEvolveController> _glimmetEvolveController;
    bool _chargePending = false;
};

}  // namespace Glimmets::PvP
