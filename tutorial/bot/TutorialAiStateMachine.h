#pragma once

#include "engine/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {

class TutorialAiAgentController;
class TutorialAiDecisionMaker;

// The tutorial's bot: walks on the navigation mesh and is driven by its creature's decision
// maker from the bot fight on. It starts at form 2 and never evolves.
class TutorialAiStateMachine : public TutorialCharacterStateMachine {
public:
    engine::Ref<TutorialAiAgentController> AgentController;
    engine::Ref<TutorialAiDecisionMaker> DecisionMaker;
    engine::Ref<engine::CapsuleCollider> _collider;

    // Shows itself, the base set-up, then takes the creature's decision maker.
    void InitializeWithGlimmet() override;
    void OnBattleStart(bool started) override;
    void OnSkillUse(SkillType skillType) override;
    void SetHitbox() override;
    void SetMovementSpeed(float speed) override;
    void OnFreezeStateChanged(bool isFrozen) override;
    // No more decisions, agent and collider off, the combat and base deaths.
    void OnDeath() override;
};

}  // namespace Glimmets::PvP::Tutorial
