#pragma once

#include <array>

#include "battle/characters/animation/PvPGlimmetAnimationController.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "online/catalogue/PvPGlimmetPersistentData.h"

namespace Glimmets::PvP {

class AIDecisionMaker;
class GlimmetEvolveController;
class GlimmetSpeakingSoundController;
class Skill;

// The root of a creature's template: its forms (through the evolve controller), its own copy of
// the creature data, and the current form's skills and animation controller.
class PvPGlimmetController : public engine::Behaviour {
public:
    bool IsEvolveActive = false;
    engine::Ref<engine::ParticleSystem> EvolutionFx;
    engine::Ref<PvP::GlimmetEvolveController> GlimmetEvolveController;
    // This creature object's own copy: SetStats writes the base speed into it.
    PvPGlimmetPersistentData PersistentData;
    engine::Ref<PvPGlimmetAnimationController> AnimationController;
    // The creature's bot brain; bots take it when they are initialised.
    engine::Ref<AIDecisionMaker> DecisionMaker;
    // Indexed by SkillType; rewritten at every form change.
    std::array<engine::Ref<Skill>, 3> Skills;
    engine::Ref<engine::ParticleSystem> DeathParticle;
    engine::Ref<PvP::GlimmetSpeakingSoundController> SpeakingSoundController;  // may be absent
};

// One form of a creature: its skills and its animation controller.
class GlimmetInGameData : public engine::Behaviour {
public:
    std::array<engine::Ref<Skill>, 3> Skills;
    engine::Ref<PvP::PvPGlimmetAnimationController> PvPGlimmetAnimationController;
};

// The creature's voice lines; nothing connects them in battle.
class GlimmetSpeakingSoundController : public engine::Behaviour {
public:
    // Called for the local player's creature when it is built; subscribes nothing.
    void Init(PvPCharacterStateMachine&) {}
};

}  // namespace Glimmets::PvP
