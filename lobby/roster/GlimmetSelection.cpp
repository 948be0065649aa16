/*
 * Runs the roster: it connects the scroll row, the two canvases and the backend's selection
 * answer, and moves the lobby between main menu, roster and details. Scrolling sets the hovered
 * and shown creature, while the select button sends the hovered one to the backend. The selected
 * creature is replaced only when a successful answer arrives for the stored request. Init has to
 * come first, since it looks up the services and builds the models that the panel methods use.
 */
#include "lobby/roster/GlimmetSelection.h"

#include <string>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "lobby/details/GlimmetDetails.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/roster/BaseSceneGlimmetUpgradeController.h"
#include "lobby/roster/GlimmetRotateController.h"
#include "lobby/roster/RosterCanvas.h"
#include "lobby/roster/SelectionAllGlimmets.h"
#include "lobby/roster/SelectionGlimmetInfoPanel.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/FailurePopup.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/events/OnlineEvents.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"

namespace Glimmets {
namespace {

// The roster zooms to 1.5 and leaving it zooms back to 1.22; without a background the call does
// nothing.
void ZoomBackground(const engine::Ref<engine::Transform>& background, float scale) {
    if (background)
        engine::Tweens::Scale(*background, scale, 0.8f).SetEase(engine::Ease::InOutSine);
}

}  // namespace

void GlimmetSelection::Init() {
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    _userDataService = FindService<UserDataService>();
    _selectedGlimmetChangeSuccessEvent = FindService<SelectedGlimmetChangeSuccessEvent>();

    // The tokens returned by the Add calls are kept because OnDestroy needs them to remove these
    // subscriptions.
    if (ScrollView)
        _itemSelectedToken =
            ScrollView->OnItemSelected.Add([this](int i) { HoveringOnItem(i); }, this);
    if (_selectedGlimmetChangeSuccessEvent)
        _selectedGlimmetChangeSuccessEvent->Subscribe(
            this, &GlimmetSelection::SelectedGlimmetChangeSuccess);
    if (_detailsButton)
        _detailsButton->onClick.AddListener([this] { EnableDetailsPanel(); }, this);
    // Both canvases share the same three handlers, and OnBackButtonClick tells the panels apart by
    // ActivePanel.
    auto back = [this] { OnBackButtonClick(); };
    auto home = [this] { GoToMainMenu(); };
    auto select = [this] { OnGlimmetSelectButtonClick(); };
    if (RosterCanvas) {
        _canvasTokens[0] = RosterCanvas->OnBackButtonClick.Add(back, this);
        _canvasTokens[1] = RosterCanvas->OnHomeButtonClick.Add(home, this);
        _canvasTokens[2] = RosterCanvas->OnGlimmetSelectButtonClick.Add(select, this);
    }
    if (GlimmetDetails) {
        _canvasTokens[3] = GlimmetDetails->OnBackButtonClick.Add(back, this);
        _canvasTokens[4] = GlimmetDetails->OnHomeButtonClick.Add(home, this);
        _canvasTokens[5] = GlimmetDetails->OnGlimmetSelectButtonClick.Add(select, this);
    }

    // The models must exist before the scroll view receives its elements and before
    // GetSelectedGlimmet searches them.
    SelectionAllGlimmets->Init();
    ScrollView->Init(GetTransformListOfAllGlimmets());
    _selectionGlimmetInfoPanel->Init();
    GetSelectedGlimmet();
    // This hides the other models and gives the selected one's row index, or -1 when there is
    // none, in which case the row is not snapped.
    int index = DeactivateExceptSelected();
    engine::Log::Info("Selected glimmet index = " + std::to_string(index));
    if (index >= 0)
        ScrollView->SnapToIndexImmediate(index);
    GlimmetDetails->Init();
    RosterCanvas->Init();
    // Comes last because it fills the info panel and sets the select locks on both canvases, which
    // are initialised above.
    if (SelectedGlimmet)
        SetShownGlimmet(*SelectedGlimmet);
}

// Picks in three steps: the model matching the profile's selected record, else the first unlocked
// model, else the first model even if it is locked. With no models at all the selection stays
// empty.
void GlimmetSelection::GetSelectedGlimmet() {
    SelectedGlimmet.reset();
    const InTeamGlimmetData* record =
        _userDataService ? _userDataService->GetSelectedGlimmetData() : nullptr;
    if (record && record->Glimmy)
        SelectedGlimmet = SelectionAllGlimmets->GetGlimmetWithAssetCode(record->Glimmy->assetCode);
    if (SelectedGlimmet)
        return;
    const auto& all = SelectionAllGlimmets->AllGlimmets;
    for (const SelectionGlimmet& glimmet : all) {
        if (glimmet.BaseSceneGlimmet && !glimmet.BaseSceneGlimmet->Locked()) {
            SelectedGlimmet = glimmet;
            break;
        }
    }
    if (!SelectedGlimmet && !all.empty())
        SelectedGlimmet = all.front();
    // Only the two fallbacks get this far, since a profile match has already returned.
    if (SelectedGlimmet)
        engine::Log::Warning("No selected glimmet in the profile has a lobby model; showing " +
                             SelectedGlimmet->BaseSceneGlimmet->PersistentData.AssetCode);
}

int GlimmetSelection::DeactivateExceptSelected() {
    if (!SelectedGlimmet || !SelectedGlimmet->BaseSceneGlimmet)
        return -1;
    return SelectionAllGlimmets->DeactivateExceptSelected(
        SelectedGlimmet->BaseSceneGlimmet->PersistentData.AssetCode);
}

std::vector<Omber::Common::UI::IScroll3DElement*> GlimmetSelection::GetTransformListOfAllGlimmets()
    const {
    std::vector<Omber::Common::UI::IScroll3DElement*> elements;
    // HoveringOnItem uses the scroll index directly on AllGlimmets, so both lists must keep the
    // same order and length. An entry skipped here would shift the indices after it.
    for (const SelectionGlimmet& glimmet : SelectionAllGlimmets->AllGlimmets)
        if (glimmet.BaseSceneGlimmet)
            elements.push_back(glimmet.BaseSceneGlimmet.Get());
    return elements;
}

void GlimmetSelection::EnableRosterPanel(bool updateHoveringGlimmet) {
    auto& service = *_baseSceneControllerService;
    service.CameraController->SetCamera(CameraType::Roster);
    // Details and main menu leave only one model active, so the whole row is switched on again
    // before scrolling starts.
    SelectionAllGlimmets->ActivateAll();
    ScrollView->Activate();
    service.MainMenuCanvasController->Disable();
    GlimmetDetails->Disable();
    RosterCanvas->Enable();
    // Ends the lock that a selection request put on both canvases; this is the only place in the
    // roster controller that lifts it.
    RosterCanvas->UnlockAllButtons();
    GlimmetDetails->UnlockAllButtons();
    // A drag in the roster should scroll the row, not rotate a model.
    service.GlimmetRotateController->UnlistenInput();
    // True when coming from the main menu, so the roster starts on the selected creature. The way
    // back from details passes false and keeps the creature that was being viewed.
    if (updateHoveringGlimmet)
        HoveringGlimmet = SelectedGlimmet;
    ActivePanel = GlimmetSelectionPanel::Roster;
    service.Analytics->OnRosterEnter();
    ZoomBackground(_backgroundTransform, 1.5f);
    service.BackgroundController->SetBackground(BackgroundType::RoomBackground);
}

void GlimmetSelection::HoveringOnItem(int index) {
    engine::Log::Info("Hovering on: " + std::to_string(index));
    const auto& all = SelectionAllGlimmets->AllGlimmets;
    // An index outside the row leaves the hovered and shown creatures as they were.
    if (index < 0 || index >= static_cast<int>(all.size()))
        return;
    HoveringGlimmet = all[static_cast<std::size_t>(index)];
    SetShownGlimmet(*HoveringGlimmet);
    if (RosterCanvas && RosterCanvas->_swipeDescriptionController)
        RosterCanvas->_swipeDescriptionController->Hide();
}

void GlimmetSelection::SetShownGlimmet(const SelectionGlimmet& glimmet) {
    // Stored before the model check because RosterCanvas::UnlockAllButtons reads it to decide
    // whether the select button may be used.
    ShownGlimmet = glimmet;
    if (!glimmet.BaseSceneGlimmet)
        return;
    _selectionGlimmetInfoPanel->SetInfo(*glimmet.BaseSceneGlimmet);
    if (glimmet.BaseSceneGlimmet->Locked()) {
        RosterCanvas->LockSelectButton();
        GlimmetDetails->OnHoveringLockedGlimmet();
    } else {
        // This has no effect on the roster's button while LockAllButtons is in force.
        RosterCanvas->UnlockSelectButton();
        GlimmetDetails->OnUnhoveringLockedGlimmet();
    }
}

void GlimmetSelection::EnableDetailsPanel() {
    if (!HoveringGlimmet || !HoveringGlimmet->BaseSceneGlimmet)
        return;
    auto& service = *_baseSceneControllerService;
    BaseSceneGlimmet& model = *HoveringGlimmet->BaseSceneGlimmet;
    RosterCanvas->Disable();
    GlimmetDetails->Enable();
    GlimmetDetails->SetGlimmetStats(model);
    // Scrolling stops while details are open; EnableRosterPanel activates the view again.
    ScrollView->Dispose();
    ActivePanel = GlimmetSelectionPanel::Details;
    service.CameraController->SetCamera(CameraType::DetailsPanel);
    service.Analytics->OnDetailsButtonClick(model);
    // Removing before adding keeps a single set of handlers even if rotation was already being
    // listened to.
    service.GlimmetRotateController->UnlistenInput();
    service.GlimmetRotateController->ListenInput();
    // The creature on view is the hovered one, which need not be the selected one, so the others
    // are hidden by its row index.
    SelectionAllGlimmets->DeactivateExceptGlimmet(*HoveringGlimmet);
}

void GlimmetSelection::OnBackButtonClick() {
    switch (ActivePanel) {
        case GlimmetSelectionPanel::Roster:
            GoToMainMenu();
            break;
        case GlimmetSelectionPanel::Details:
            // EnableRosterPanel sets ActivePanel back to Roster, so a second press of back leads
            // to the main menu.
            EnableRosterPanel(false);
            DisableDetailsPanel();
            break;
        case GlimmetSelectionPanel::None:
            break;
    }
}

void GlimmetSelection::DisableDetailsPanel() {
    GlimmetDetails->Disable();
    SelectionAllGlimmets->ActivateAll();
}

void GlimmetSelection::DisableRosterPanel() {
    ScrollView->Dispose();
    RosterCanvas->Disable();
    // Only the selected model stays visible in the main menu, so its scale is the one restored.
    if (SelectedGlimmet && SelectedGlimmet->BaseSceneGlimmet)
        SelectedGlimmet->BaseSceneGlimmet->ResetScale();
    ZoomBackground(_backgroundTransform, 1.22f);
}

void GlimmetSelection::GoToMainMenu() {
    auto& service = *_baseSceneControllerService;
    DisableRosterPanel();
    DisableDetailsPanel();
    // Must follow DisableDetailsPanel, which activates every model; in the reverse order the whole
    // row would show behind the main menu.
    DeactivateExceptSelected();
    service.MainMenuCanvasController->Enable();
    ActivePanel = GlimmetSelectionPanel::None;
    if (SelectedGlimmet) {
        // Browsing may have left the row elsewhere: with creature 1 selected and the row at 4, it
        // jumps back to 1.
        ScrollView->SnapToIndexImmediate(SelectedGlimmet->Index);
        engine::Log::Info("snapped to: " + std::to_string(SelectedGlimmet->Index));
    }
    service.CameraController->SetCamera(CameraType::MainMenu);
}

void GlimmetSelection::OnGlimmetSelectButtonClick() {
    engine::Log::Info("On Glimmet Select Button Click");
    // A request under way blocks another one, so one answer is awaited at a time.
    if (!HoveringGlimmet || !HoveringGlimmet->BaseSceneGlimmet || _request)
        return;
    const InTeamGlimmetData* record = _userDataService->GetUserGlimmetDataWithAssetCode(
        HoveringGlimmet->BaseSceneGlimmet->PersistentData.AssetCode);
    auto* facade = GameServerService::Instance();
    // Without a profile record for this creature nothing is sent, and the buttons stay usable.
    if (!record || !record->Glimmy || !facade)
        return;
    // Stored before the call because an answer that finds no request is dropped. The creature is
    // copied, so later hovering cannot change what the answer applies to.
    _request = Request{*HoveringGlimmet, record->Glimmy->id};
    facade->Glimmet_SetSelected(_request->id, _selectedGlimmetChangeSuccessEvent.Get());
    RosterCanvas->LockAllButtons();
    GlimmetDetails->LockAllButtons();
}

void GlimmetSelection::SelectedGlimmetChangeSuccess(bool isSuccessful) {
    // An answer with no request pending is ignored, so it can neither change the selection nor
    // close the roster.
    if (!_request)
        return;
    // Copied and then cleared, so the request is over on success and failure alike and a new one
    // can be made later.
    Request request = *_request;
    _request.reset();
    if (isSuccessful) {
        // Set before GoToMainMenu, which shows and snaps to SelectedGlimmet. After a failure the
        // same path returns to the previous creature.
        SelectedGlimmet = request.glimmet;
        _userDataService->SetSelectedGlimmetData(request.id);
    } else {
        ShowGeneralFailedPopup("The glimmet could not be selected. Please try again.");
    }
    SendRosterLeftEvent();
    if (isSuccessful)
        SendGlimmetSelectionApplyEvent();
    GoToMainMenu();
}

void GlimmetSelection::SendRosterLeftEvent() {
    _baseSceneControllerService->Analytics->OnRosterLeft();
}

void GlimmetSelection::SendGlimmetSelectionApplyEvent() {
    if (SelectedGlimmet && SelectedGlimmet->BaseSceneGlimmet)
        _baseSceneControllerService->Analytics->OnGlimmetSelectionApply(
            *SelectedGlimmet->BaseSceneGlimmet);
}

void GlimmetSelection::OnProfileDataReloaded() {
    for (const SelectionGlimmet& glimmet : SelectionAllGlimmets->AllGlimmets) {
        if (!glimmet.BaseSceneGlimmet)
            continue;
        glimmet.BaseSceneGlimmet->CheckIfLocked();
        glimmet.BaseSceneGlimmet->OnDataUpdated();
    }
    // The mark and the panel are updated after the loop, so they see the models once each has
    // handled the new data.
    if (_exclamationMark)
        _exclamationMark->SetActive(CheckUpgradeableGlimmets());
    if (ShownGlimmet && ShownGlimmet->BaseSceneGlimmet)
        _selectionGlimmetInfoPanel->SetInfo(*ShownGlimmet->BaseSceneGlimmet);
}

bool GlimmetSelection::CheckUpgradeableGlimmets() const {
    // One upgradeable model is enough for the mark; locked ones never count, because their
    // controller stores false.
    for (const SelectionGlimmet& glimmet : SelectionAllGlimmets->AllGlimmets)
        if (glimmet.BaseSceneGlimmet && glimmet.BaseSceneGlimmet->UpgradeController &&
            glimmet.BaseSceneGlimmet->UpgradeController->Upgradeable())
            return true;
    return false;
}

// Switches the parent object only, so this pair does not touch which single model was left active.
void GlimmetSelection::EnableSelectedGlimmet() {
    if (_glimmetsParent)
        _glimmetsParent->SetActive(true);
}

void GlimmetSelection::DisableSelectedGlimmet() {
    if (_glimmetsParent)
        _glimmetsParent->SetActive(false);
}

void GlimmetSelection::OnDestroy() {
    if (ScrollView)
        ScrollView->OnItemSelected.Remove(_itemSelectedToken);
    if (_selectedGlimmetChangeSuccessEvent)
        _selectedGlimmetChangeSuccessEvent->UnSubscribe(
            this, &GlimmetSelection::SelectedGlimmetChangeSuccess);
    // Unlike the token removals, this clears every listener on the button, including those added
    // elsewhere.
    if (_detailsButton)
        _detailsButton->onClick.RemoveAllListeners();
    if (RosterCanvas) {
        RosterCanvas->OnBackButtonClick.Remove(_canvasTokens[0]);
        RosterCanvas->OnHomeButtonClick.Remove(_canvasTokens[1]);
        RosterCanvas->OnGlimmetSelectButtonClick.Remove(_canvasTokens[2]);
    }
    if (GlimmetDetails) {
        GlimmetDetails->OnBackButtonClick.Remove(_canvasTokens[3]);
        GlimmetDetails->OnHomeButtonClick.Remove(_canvasTokens[4]);
        GlimmetDetails->OnGlimmetSelectButtonClick.Remove(_canvasTokens[5]);
    }
}

}  // namespace Glimmets
