/*
 * Keeps the evolve button hidden until its step, then shows it with a hint that the first tap puts
 * away. Init hides the background and subscribes the tap handler; ShowButton brings up background
 * and hint and activates the button. The tap handler hides the hint and leaves the background
 * showing.
 */
#include "tutorial/joysticks/TutorialEvolveButton.h"

#include "foundation/services/FindService.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/scene/TutorialControllerService.h"

namespace Glimmets::PvP::Tutorial {

void TutorialEvolveButton::OnDestroy() {
    // If another button's Awake has already taken over instance, destroying this one must not
    // clear the newer registration.
    if (instance == this)
        instance = nullptr;
}

void TutorialEvolveButton::Init(TutorialGlimmetController& glimmetController,
                                TutorialCharacterStateMachine& characterStateMachine) {
    CanUseSkill = true;
    _tutorialControllerService = FindService<TutorialControllerService>();
    _characterState = &characterStateMachine;
    _glimmetController = &glimmetController;
    if (BackgroundObje)
        BackgroundObje->SetActive(false);
    if (EvolutionButton)
        EvolutionButton->OnClickEvolution.Add(this, &TutorialEvolveButton::EvolutionButtonTapped);
}

void TutorialEvolveButton::ShowButton() {
    if (BackgroundObje)
        BackgroundObje->SetActive(true);
    if (SkillAsist)
        SkillAsist->SetActive(true);
    if (EvolutionButton)
        EvolutionButton->ActivateButton();
}

void TutorialEvolveButton::EvolutionButtonTapped() {
    if (SkillAsist)
        SkillAsist->SetActive(false);
}

}  // namespace Glimmets::PvP::Tutorial
