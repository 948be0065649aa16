#pragma once

#include "battle/characters/evolution/PvPCharacterEvolutionController.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

class GlimmetEvolveController;
class PvPControllerService;

// A bot's evolution meter: in the cooldown mode the creature may evolve once the evolution
// cooldown has passed; in the points mode once the damage it dealt has filled 5000 points (only
// while "player_evolve_active" is on). The decision maker evolves it at its next decision. Its
// timer dies with it. Main thread only.
class PvPAIEvolutionController : public PvPCharacterEvolutionController {
public:
    static constexpr float kMaxEvolvePoint = 5000;

    engine::Ref<PvP::PvPControllerService> _pvpControllerService;
    engine::Ref<GlimmetEvolveController> _glimmetEvolveController;
    engine::Ref<PvPCharacterStateMachine> _character;
    float EvolvePoint = 0;
    bool HasEvolve = false;

    bool ActivatedEvolveButtonWithCooldown() override;
    void SetAICanEvolveCondition() override;
    void Init(PvPCharacterStateMachine& character, GlimmetEvolveController& evolve) override;
    void SetEvolutionDuration() override {}
    void FillEvolutionBar(float evolvePointAmount) override;

private:
    void AllowEvolve();

    engine::Tween _cooldown;
};

}  // namespace Glimmets::PvP
