/*
 * Runs a claim through the panel: Unlock swaps the road for the panel, and the outcome then
 * arrives as ItemUnlockSuccess or ItemUnlockFailed. Success starts a wait for one profile fetch,
 * whose end refreshes the subclass and enables the continue button. That button and a failed claim
 * share ReturnToTrophyRoad as their way back. The token marks whether a wait is running.
 */
#include "lobby/trophy_road/PanelTrophyItem.h"

#include "foundation/events/FoundationEvents.h"
#include "foundation/services/FindService.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "lobby/trophy_road/TrophyUnlockPanel.h"

namespace Glimmets::PvPBase::TrophyRoad {

void PanelTrophyItem::Unlock() {
    TrophyRoadItem::Unlock();
    if (ItemModel)
        ItemModel->Unlock();
    auto* service = BaseSceneControllerService.Get();
    if (!service || !service->TrophyRoadController)
        return;
    TrophyRoadController& road = *service->TrophyRoadController;
    road.DisableTrophyRoad();
    service->CameraController->SetCamera(CameraType::UnlockPanel);
    if (road.TrophyUnlockPanel)
        road.TrophyUnlockPanel->Init(PanelItem(), Reverse());
}

void PanelTrophyItem::ItemUnlockSuccess() {
    // The wait starts before the base handles the success, so a fetch that ends during that
    // handling is still heard.
    WaitForData();
    TrophyRoadItem::ItemUnlockSuccess();
}

void PanelTrophyItem::WaitForData() {
    // Drops an earlier wait first, so a repeated claim does not leave two listeners behind.
    StopListening();
    _profileDataFetchEvent = FindService<UserProfileDataFetchEvent>();
    if (_profileDataFetchEvent)
        _fetchToken = _profileDataFetchEvent->Subscribe([this](bool) { ProfileFetched(); }, this);
}

void PanelTrophyItem::ProfileFetched() {
    // Ends the wait at the first fetch, whatever its bool says; later fetches no longer reach this
    // trophy. The subclass hook runs before the button is enabled, so the player cannot leave the
    // panel with old balances showing.
    StopListening();
    OnProfileRefreshed();
    DataArrived();
}

void PanelTrophyItem::DataArrived() {
    auto* service = BaseSceneControllerService.Get();
    if (service && service->TrophyRoadController &&
        service->TrophyRoadController->TrophyUnlockPanel)
        service->TrophyRoadController->TrophyUnlockPanel->EnableButton(
            [this] { ReturnToTrophyRoad(); });
}

TrophyUnlockPanelItem PanelTrophyItem::ModelPanelItem(const ItemModelEntry* entry,
                                                      std::string description) const {
    return {ModelTemplate(entry), TrophyItemData().name, std::move(description)};
}

void PanelTrophyItem::ReturnToTrophyRoad() {
    auto* service = BaseSceneControllerService.Get();
    if (!service || !service->TrophyRoadController)
        return;
    // The panel is closed before the road is enabled again; without a panel the road still
    // reopens.
    if (service->TrophyRoadController->TrophyUnlockPanel)
        service->TrophyRoadController->TrophyUnlockPanel->Dispose();
    service->TrophyRoadController->EnableTrophyRoad(false);
}

void PanelTrophyItem::ItemUnlockFailed() {
    // The screen is restored first, then the base deals with the refused claim.
    ReturnToTrophyRoad();
    TrophyRoadItem::ItemUnlockFailed();
}

void PanelTrophyItem::StopListening() {
    if (_profileDataFetchEvent && _fetchToken)
        _profileDataFetchEvent->UnSubscribe(_fetchToken);
    // Zero means not subscribed, which makes a further call do nothing.
    _fetchToken = 0;
}

void PanelTrophyItem::OnDestroy() {
    StopListening();
    TrophyRoadItem::OnDestroy();
}

}  // namespace Glimmets::PvPBase::TrophyRoad
