#pragma once

#include <array>
#include <vector>

#include "battle/characters/animation/PvPGlimmetAnimationController.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/ClipState.h"

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterStateMachine;
class TutorialControllerService;
class TutorialGlimmetController;
class TutorialSkill;

// One form of a tutorial creature: its three skills and its animation.
class GlimmetTutorialInGameData : public engine::Behaviour {
public:
    std::array<engine::Ref<TutorialSkill>, 3> Skills;
    engine::Ref<PvP::PvPGlimmetAnimationController> PvPGlimmetAnimationController;
};

// A tutorial creature's stack of forms: the active one hands its skills and animation to the
// creature; the player evolves one form up on the evolve button and back down after
// EvolutionDuration. A level outside the forms is clamped to them, and a tap that asks for a
// form above the highest is ignored. Main thread only; its delayed calls die with it.
class GlimmetTutorialEvolveController : public engine::Behaviour {
public:
    int EvolveLevel = 1;
    std::vector<engine::Ref<GlimmetTutorialInGameData>> GlimmetInGameDatas;

    int EvolveLevelIndex() const { return EvolveLevel - 1; }
    void Init(TutorialCharacterStateMachine& owner, TutorialGlimmetController& creature);
    void Evolve();
    void EvolveDown();
    void FillEvolutionBar(float evolvePointAmount);
    void SetButton();
    void OnEvolutionCompleted();
    void DeactivateAllGlimmetVisuals();
    void UpdateGlimmetData();
    engine::ClipState AnimateEvolutionClip(bool shakeCamera);
    void DeactivateSkillButton();
    void ActivateSkillButton();

private:
    GlimmetTutorialInGameData* ActiveForm() const { return _activeGlimmetInGameData.Get(); }
    void SetJoysticksActive(bool active);
    void ClampLevel();

    engine::Ref<GlimmetTutorialInGameData> _activeGlimmetInGameData;
    engine::Ref<TutorialCharacterStateMachine> _pvPTutorialCharacterStateMachine;
    engine::Ref<TutorialGlimmetController> _pvpTutorialGlimmetController;
    engine::Ref<TutorialControllerService> _tutorialControllerService;
};

}  // namespace Glimmets::PvP::Tutorial
