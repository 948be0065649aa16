#include "lobby/quests/QuestController.h"

#include "foundation/services/FindService.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"

namespace Glimmets::Quest {

void QuestController::Init() {
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    if (!_baseSceneControllerService)
        return;
    _questsButton = _baseSceneControllerService->MainMenuCanvasController->QuestsButton;
    if (_questsButton)
        _questsButton->onClick.AddListener([this] { EnableQuests(); }, this);
    for (const auto& button : {_backButton, _homeButton})
        if (button)
            button->onClick.AddListener([this] { GoToMainMenu(); }, this);
}

void QuestController::EnableQuests() {
    auto& service = *_baseSceneControllerService;
    if (_questsCanvas)
        _questsCanvas->SetActive(true);
    service.CameraController->SetCamera(CameraType::MainMenu);
    service.MainMenuCanvasController->Disable();
    service.GlimmetSelection->DisableSelectedGlimmet();
    service.Analytics->OnQuestEnter();
    service.BackgroundController->SetBackground(BackgroundType::PatternedBackground);
}

void QuestController::GoToMainMenu() {
    auto& service = *_baseSceneControllerService;
    service.MainMenuCanvasController->Enable();
    service.CameraController->SetCamera(CameraType::MainMenu);
    service.GlimmetSelection->EnableSelectedGlimmet();
    if (_questsCanvas)
        _questsCanvas->SetActive(false);
    service.Analytics->OnQuestExit();
    service.BackgroundController->SetBackground(BackgroundType::RoomBackground);
}

void QuestController::OnDisable() {
    for (const auto& button : {_questsButton, _backButton, _homeButton})
        if (button)
            button->onClick.RemoveAllListeners();
}

}  // namespace Glimmets::Quest
