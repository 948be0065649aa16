/*
 * Opens and closes the trophy road screen and keeps its claim markers in step with the profile.
 * Init finds the services, subscribes to profile fetches, requests one, binds the buttons and
 * builds the road through DataLoaded. Later fetches come back through
 * UserProfileDataFetchComplete, which refreshes the mode selection and roster and repeats the
 * unlock check without rebuilding the items or slider. EnableTrophyRoad and GoToMainMenu are the
 * matching ways in and out, and both need the scene controller service.
 */
#include "lobby/trophy_road/TrophyRoadController.h"

#include "foundation/events/FoundationEvents.h"
#include "foundation/services/FindService.h"
#include "lobby/modes/ModeSelectionController.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/scene/PvpBaseSceneUiController.h"
#include "lobby/trophy_road/MaximumFame.h"
#include "online/trophy/TrophyRoadService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvPBase::TrophyRoad {

void TrophyRoadController::Init() {
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    _userDataService = FindService<UserDataService>();
    _trophyRoadService = FindService<Glimmets::TrophyRoadService>();
    if (ItemsController)
        ItemsController->Init();
    _profileDataRequiredEvent = FindService<UserProfileDataRequiredEvent>();
    _profileDataFetchEvent = FindService<UserProfileDataFetchEvent>();
    // Subscribed before FetchUserData fires the request, so a fetch that completes at once is not
    // missed.
    if (_profileDataFetchEvent)
        _fetchToken = _profileDataFetchEvent->Subscribe(
            [this](bool fetched) { UserProfileDataFetchComplete(fetched); }, this);
    FetchUserData();
    if (_trophyRoadButton)
        _trophyRoadButton->onClick.AddListener([this] { EnableTrophyRoad(true); }, this);
    for (const auto& button : {_backButton, _homeButton})
        if (button)
            button->onClick.AddListener([this] { GoToMainMenu(); }, this);
    DataLoaded();
}

// Items are created before the unlock check, which works on ItemsController->Items. Without the
// trophy service no items are made, and the slider is still set up with an empty list.
void TrophyRoadController::DataLoaded() {
    // Static so that the reference bound below stays valid and neither branch copies a list.
    static const std::vector<TrophyItemData> kNoTrophies;
    const auto& trophies =
        _trophyRoadService ? _trophyRoadService->AllTrophyItemDatas : kNoTrophies;
    if (ItemsController && _trophyRoadService) {
        ItemsController->CreateItems(trophies, _trophyRoadService->UserTrophyItemDatas);
        // An empty road has nothing to scroll.
        if (_scrollView3D && !ItemsController->Items.empty()) {
            // The scroll view receives plain pointers in road order; the items themselves stay
            // with ItemsController.
            std::vector<Omber::Common::UI::IScroll3DElement*> elements;
            for (const auto& item : ItemsController->Items)
                elements.push_back(item.Get());
            _scrollView3D->Init(elements);
        }
    }
    if (_sliderController)
        _sliderController->Init(trophies);
    CheckForUnlock();
}

// Measures against MaximumFame, whereas the slider shows the current fame, so the two can differ
// for the same player.
void TrophyRoadController::CheckForUnlock() {
    if (!_lockController || !_trophyRoadService || !ItemsController)
        return;
    _lockController->CheckForUnlock(
        MaximumFame(_userDataService.Get()), _trophyRoadService->AllTrophyItemDatas,
        _trophyRoadService->UserTrophyItemDatas, ItemsController->Items);
}

// When no user is loaded the event still fires, with an empty id.
void TrophyRoadController::FetchUserData() {
    if (!_userDataService || !_profileDataRequiredEvent)
        return;
    const auto& info = _userDataService->userData.userInfoData;
    _profileDataRequiredEvent->Fire(info && info->user ? info->user->hashId : std::string());
}

// The flag is ignored, so an unsuccessful fetch triggers the same refresh. A claimed trophy also
// ends up here, because its item calls FetchUserData after the trophy data reloads.
void TrophyRoadController::UserProfileDataFetchComplete(bool /*fetched*/) {
    auto& service = *_baseSceneControllerService;
    service.ModeSelectionController->OnProfileDataReloaded();
    service.GlimmetSelection->OnProfileDataReloaded();
    CheckForUnlock();
}

// Changes made here to the camera, canvas, selected creature and backgrounds are undone by
// GoToMainMenu; a new change needs its counterpart there or in DisableTrophyRoad.
void TrophyRoadController::EnableTrophyRoad(bool centerMedal) {
    auto& service = *_baseSceneControllerService;
    if (_trophyRoadParent)
        _trophyRoadParent->SetActive(true);
    service.CameraController->SetCamera(CameraType::TrophyRoad);
    service.MainMenuCanvasController->Disable();
    service.GlimmetSelection->DisableSelectedGlimmet();
    service.UIController->DisableBackground();
    if (_scrollView3D)
        _scrollView3D->Activate();
    service.Analytics->OnTrophyRoadEnter();
    // Scrolls to the end of the fill once the view is active: a fill of 750 on two trophies with a
    // step of 500 gives the ratio 0.75. When centerMedal is false, the position is left as
    // Activate set it.
    if (centerMedal && _scrollView3D && _sliderController) {
        _scrollView3D->MoveToPositionByRatio(_sliderController->GetRatio());
        _scrollView3D->SetSwipeParentPositionImmediate(0.0f);
    }
    service.BackgroundController->SetBackground(BackgroundType::PatternedBackground);
}

void TrophyRoadController::GoToMainMenu() {
    auto& service = *_baseSceneControllerService;
    service.BackgroundController->SetBackground(BackgroundType::RoomBackground);
    service.CameraController->SetCamera(CameraType::MainMenu);
    service.GlimmetSelection->EnableSelectedGlimmet();
    DisableTrophyRoad();
    service.MainMenuCanvasController->Enable();
    service.Analytics->OnTrophyRoadLeft();
}

// Only hides the road, restores the UI background and disposes the scroll view. Camera, canvas and
// selected creature are restored by GoToMainMenu, so calling this alone does not complete the
// return to the menu.
void TrophyRoadController::DisableTrophyRoad() {
    if (_trophyRoadParent)
        _trophyRoadParent->SetActive(false);
    _baseSceneControllerService->UIController->EnableBackground();
    if (_scrollView3D)
        _scrollView3D->Dispose();
}

// The listeners capture this, so they must be gone before the controller is. The buttons are
// cleared completely, including listeners added elsewhere.
void TrophyRoadController::OnDestroy() {
    for (const auto& button : {_trophyRoadButton, _backButton, _homeButton})
        if (button)
            button->onClick.RemoveAllListeners();
    if (_profileDataFetchEvent)
        _profileDataFetchEvent->UnSubscribe(_fetchToken);
}

}  // namespace Glimmets::PvPBase::TrophyRoad
