/*
 * Boots the tutorial and closes it. Start resolves the shared services and events into public
 * fields, prepares camera and map, and then enters the first step; from there the steps drive
 * themselves through those fields. The advance button stores completion and the match selection
 * before it requests the next scene.
 */
#include "tutorial/flow/TutorialController.h"

#include "battle/log/PvPAnalyticsController.h"
#include "engine/Preferences.h"
#include "foundation/services/FindService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tutorial/flow/TutorialStates.h"
#include "tutorial/scene/TutorialCameraController.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialMapController.h"

namespace Glimmets::PvP::Tutorial {

void TutorialController::Start() {
    // The member has the same name as its type, so the type needs the namespace qualifier here;
    // the event lookups below do the same.
    TutorialControllerService = FindService<Tutorial::TutorialControllerService>();
    MoveStartEvent = FindService<Glimmets::MoveStartEvent>();
    MoveEndEvent = FindService<Glimmets::MoveEndEvent>();
    BasicAttackOrderStartEvent = FindService<Glimmets::BasicAttackOrderStartEvent>();
    BasicAttackOrderEndEvent = FindService<Glimmets::BasicAttackOrderEndEvent>();
    PrimarySkillOrderStartEvent = FindService<Glimmets::PrimarySkillOrderStartEvent>();
    PrimarySkillOrderEndEvent = FindService<Glimmets::PrimarySkillOrderEndEvent>();
    SecondarySkillOrderStartEvent = FindService<Glimmets::SecondarySkillOrderStartEvent>();
    SecondarySkillOrderEndEvent = FindService<Glimmets::SecondarySkillOrderEndEvent>();
    if (TutorialControllerService && TutorialControllerService->CameraController)
        TutorialControllerService->CameraController->InitializeModeCamera();
    if (MapController)
        MapController->Init();
    AnalyticsController = std::make_unique<TutorialAnalyticsController>();
    // Entered after the lookups, the map and the analytics object, because the step subscribes to
    // the move events, reads the map's player and reports through AnalyticsController.
    SwitchState(std::make_unique<TutorialMoveState>(*this));
    if (_advanceButton)
        _advanceButton->onClick.AddListener([this] { OnAdvanceButtonClick(); }, this);
}

void TutorialController::SetHelperText(const std::string& text) {
    if (_helperText)
        _helperText->SetText(text);
}

void TutorialController::InitializeTutorialEndPanel() {
    for (const auto& object : _disabledObjectsOnEnd)
        if (object)
            object->SetActive(false);
    if (_tutorialEndPanel)
        _tutorialEndPanel->SetActive(true);
}

void TutorialController::OnAdvanceButtonClick() {
    _loadSceneEvent = FindService<LoadSceneEvent>();
    // Stored and saved before the scene request, so completion is kept even when no LoadSceneEvent
    // is found.
    engine::PlayerPrefs::SetInt("IsTutorialCompleted", 1);
    engine::PlayerPrefs::Save();
    if (AnalyticsController)
        AnalyticsController->OnAdvanceButtonClick();
    // The request carries only a scene type and an action, so the mode, creature and battle id
    // travel through these static fields and must be set before Fire.
    PvpPersistentSceneData::SelectedMode = _gameMode;
    PvpPersistentSceneData::SelectedGlimmetAssetCode = "Videv";
    PvpPersistentSceneData::BattleId = FormatBattleId(engine::CurrentClock().LocalNow());
    SceneLoadEventData request;
    request.type = SceneTypes::PvPWaitingRoom;
    request.action = LoadSceneAction::KillAll;
    if (_loadSceneEvent)
        _loadSceneEvent->Fire(request);
}

}  // namespace Glimmets::PvP::Tutorial
