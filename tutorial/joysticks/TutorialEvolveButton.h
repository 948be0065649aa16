#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "hud/EvolutionButton.h"

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterStateMachine;
class TutorialControllerService;
class TutorialGlimmetController;

// The tutorial's wrapper of the battle's evolve button: hidden until the evolve step, which
// makes it tappable whatever its charge; a tap hides the evolve hint. One per scene.
class TutorialEvolveButton : public engine::Behaviour {
public:
    static inline TutorialEvolveButton* instance = nullptr;  // the scene's one, while it lives

    engine::Ref<Hud::EvolutionButton> EvolutionButton;
    engine::Ref<engine::GameObject> BackgroundObje;
    engine::Ref<engine::GameObject> SkillAsist;
    bool CanUseSkill = false;

    void Awake() override { instance = this; }
    void OnDestroy() override;
    // The player's set-up: the button hidden and its tap wired to EvolutionButtonTapped.
    void Init(TutorialGlimmetController& glimmetController,
              TutorialCharacterStateMachine& characterStateMachine);
    void ShowButton();
    void EvolutionButtonTapped();

private:
    engine::Ref<TutorialControllerService> _tutorialControllerService;
    engine::Ref<TutorialCharacterStateMachine> _characterState;
    engine::Ref<TutorialGlimmetController> _glimmetController;
};

}  // namespace Glimmets::PvP::Tutorial
