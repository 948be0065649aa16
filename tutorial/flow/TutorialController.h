#pragma once

#include <memory>
#include <vector>

#include "battle/characters/state/PvPStateMachine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "foundation/events/FoundationEvents.h"
#include "hud/joysticks/MoveEvents.h"
#include "online/catalogue/GameModeData.h"
#include "tutorial/events/TutorialEvents.h"
#include "tutorial/flow/TutorialTexts.h"
#include "tutorial/scene/TutorialAnalyticsController.h"

namespace Glimmets::PvP::Tutorial {

class TutorialAssistantController;
class TutorialCollectableController;
class TutorialControllerService;
class TutorialMapController;

// The tutorial's step machine: move and collect the pills, the basic attack, the first skill,
// the second skill or the evolve button, the dummy, the bot, then the end panel whose advance
// button marks the tutorial completed and requests the first real match. Starts on its first
// frame; main thread only.
class TutorialController : public PvPStateMachine {
public:
    engine::Ref<TutorialCollectableController> CollectableController;
    engine::Ref<TutorialAssistantController> AssistantController;
    engine::Ref<TutorialMapController> MapController;
    engine::Ref<Tutorial::TutorialControllerService> TutorialControllerService;
    engine::Ref<Glimmets::MoveStartEvent> MoveStartEvent;
    engine::Ref<Glimmets::MoveEndEvent> MoveEndEvent;
    engine::Ref<Glimmets::BasicAttackOrderStartEvent> BasicAttackOrderStartEvent;
    engine::Ref<Glimmets::BasicAttackOrderEndEvent> BasicAttackOrderEndEvent;
    engine::Ref<Glimmets::PrimarySkillOrderStartEvent> PrimarySkillOrderStartEvent;
    engine::Ref<Glimmets::PrimarySkillOrderEndEvent> PrimarySkillOrderEndEvent;
    engine::Ref<Glimmets::SecondarySkillOrderStartEvent> SecondarySkillOrderStartEvent;
    engine::Ref<Glimmets::SecondarySkillOrderEndEvent> SecondarySkillOrderEndEvent;
    std::unique_ptr<TutorialAnalyticsController> AnalyticsController;
    std::vector<engine::Ref<engine::GameObject>> _disabledObjectsOnEnd;
    engine::Ref<engine::TextLabel> _helperText;
    engine::Ref<engine::Button> _advanceButton;
    engine::Ref<engine::GameObject> _tutorialEndPanel;
    GameMode _gameMode;
    TutorialTexts Texts;

    void Start() override;
    void SetHelperText(const std::string& text);
    // The end panel shown, the objects of _disabledObjectsOnEnd hidden.
    void InitializeTutorialEndPanel();
    void OnAdvanceButtonClick();

private:
    engine::Ref<LoadSceneEvent> _loadSceneEvent;
};

}  // namespace Glimmets::PvP::Tutorial
