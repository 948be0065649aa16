#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP {

class GlimmetEvolveController;
class PvPCharacterStateMachine;

// What triggers a character's evolution: the local player's evolve button or a bot's brain.
class PvPCharacterEvolutionController : public engine::Behaviour {
public:
    virtual bool ActivatedEvolveButtonWithCooldown() = 0;
    // Starts (or restarts) the condition that allows the next evolution.
    virtual void SetAICanEvolveCondition() = 0;
    virtual void Init(PvPCharacterStateMachine& character, GlimmetEvolveController& evolve) = 0;
    // An evolution has begun.
    virtual void SetEvolutionDuration() = 0;
    // Damage dealt by the character.
    virtual void FillEvolutionBar(float evolvePointAmount) = 0;
};

}  // namespace Glimmets::PvP
