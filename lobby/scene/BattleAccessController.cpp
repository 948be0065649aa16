/*
 * Leads from a tap on the battle button to the waiting room. Awake finds the services and
 * subscribes; the tap puts the lobby back on its main menu camera, closes the menu, stores the
 * chosen creature's asset code in PvpPersistentSceneData and fires the scene request.
 */
#include "lobby/scene/BattleAccessController.h"

#include "engine/Log.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/FindService.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BattleButton.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets {

void BattleAccessController::Awake() {
    _pvpBaseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    _loadSceneEvent = FindService<LoadSceneEvent>();
    // The token is kept so that OnDestroy can take back just this subscription.
    if (_battleButton)
        _battleButtonToken =
            _battleButton->OnBattleButtonClick.Add([this] { OnBattleButtonClick(); }, this);
}

void BattleAccessController::OnDestroy() {
    if (_battleButton)
        _battleButton->OnBattleButtonClick.Remove(_battleButtonToken);
}

void BattleAccessController::OnBattleButtonClick() {
    if (auto* service = _pvpBaseSceneControllerService.Get()) {
        service->CameraController->SetCamera(CameraType::MainMenu);
        // Closing the menu also stops drag-to-rotate before the scene change is requested.
        service->MainMenuCanvasController->Disable();
    }
    LoadPvPWaitingRoomScene();
}

void BattleAccessController::LoadPvPWaitingRoomScene() {
    auto* service = _pvpBaseSceneControllerService.Get();
    std::optional<SelectionGlimmet> selected;
    if (service && service->GlimmetSelection)
        selected = service->GlimmetSelection->SelectedGlimmet;
    // The code is stored before the request is fired, so it is in place when loading starts.
    // Without a selection the stored code stays as it was and the request still goes out.
    if (selected && selected->BaseSceneGlimmet)
        PvpPersistentSceneData::SelectedGlimmetAssetCode =
            selected->BaseSceneGlimmet->PersistentData.AssetCode;
    else
        engine::Log::Error("No selected glimmet to take into battle");
    if (!_loadSceneEvent) {
        engine::Log::Error("No LoadSceneEvent to request the waiting room");
        return;
    }
    _loadSceneEvent->Fire({SceneTypes::PvPWaitingRoom, LoadSceneAction::KillAll, nullptr, true});
}

}  // namespace Glimmets
