/*
 * Shows one trophy and carries its claim from tap to refreshed profile. SetAsUnlockable arms the
 * item, a tap runs Unlock, and the server's answer leads to TrophySetSuccess or TrophySetFail.
 * Success reloads the trophy data and, when that reports back, ItemUnlockSuccess requests the
 * profile; failure shows a popup and arms the item again. The _unlockable flag and the
 * _dataLoadedToken hold the state between these steps.
 */
#include "lobby/trophy_road/TrophyRoadItem.h"

#include "engine/Log.h"
#include "foundation/services/FindService.h"
#include "lobby/scene/FailurePopup.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/server/GameServerService.h"
#include "online/trophy/TrophyRoadService.h"

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(shown);
}

}  // namespace

void TrophyRoadItem::Init(const AllItems& allItems, const Glimmets::TrophyItemData& itemData,
                          bool isLocked) {
    // Only the address is kept, so allItems has to outlive the item.
    _allItems = &allItems;
    GlimmetDataService = FindService<PvP::Data::GlimmetDataService>();
    BaseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    TrophyRoadService = FindService<Glimmets::TrophyRoadService>();
    _trophyItemData = itemData;
    // Runs after the services and trophy data are stored, so that overrides can use them, and
    // before the lock state is applied, since that acts on the placed ItemModel.
    CreateModel();
    if (_nameText)
        _nameText->SetText(engine::TextLabel::Escape(itemData.name));
    if (_descriptionText)
        _descriptionText->SetText(engine::TextLabel::Escape(itemData.description));
    if (isLocked)
        SetAsLocked();
    else
        SetAsUnlocked();
    if (_tickImage)
        _tickImage->gameObject().SetActive(false);
}

void TrophyRoadItem::SetAsLocked() {
    ShowAll(_unlockedObjects, false);
    if (ItemModel)
        ItemModel->Lock();
}

// Hides the claim marker just as SetAsLocked does; the two differ only in the model's state. The
// marker appears through SetAsUnlockable alone.
void TrophyRoadItem::SetAsUnlocked() {
    ShowAll(_unlockedObjects, false);
    if (ItemModel)
        ItemModel->Unlock();
}

// Falls back to a template that builds nothing, so a caller can instantiate the result without a
// check.
engine::Prefab TrophyRoadItem::ModelTemplate(const ItemModelEntry* entry) const {
    if (!entry || !_modelTemplate)
        return {"NoModel", [](engine::GameObject&) {}};
    return _modelTemplate(*entry);
}

// Returns early instead of placing the empty fallback, which leaves ItemModel unset when there is
// no entry.
void TrophyRoadItem::PlaceModel(const ItemModelEntry* entry) {
    if (!entry || !_modelTemplate)
        return;
    engine::GameObject& model = engine::Instantiate(ModelTemplate(entry), &transform());
    model.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    ItemModel = model.GetComponent<TrophyRoad::ItemModel>();
}

void TrophyRoadItem::SetAsUnlockable() {
    _unlockable = true;
    ShowAll(_unlockedObjects, true);
}

void TrophyRoadItem::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    if (_unlockable)
        Unlock();
    engine::Log::Info("Clicked: " + _trophyItemData.description);
}

void TrophyRoadItem::Unlock() {
    // Cleared before the request goes out, so further taps while the answer is pending send no
    // second claim. ItemUnlockFailed sets it again through SetAsUnlockable.
    _unlockable = false;
    SetAsUnlocked();
    auto* server = FindService<GameServerService>();
    // With no server the claim takes the usual failure path, but without the analytics event that
    // TrophySetFail sends.
    if (!server) {
        ItemUnlockFailed();
        return;
    }
    server->Trophy.SetUserTrophy(
        _trophyItemData.id, [this](const std::string&, std::int64_t) { TrophySetSuccess(); },
        [this](const HttpFailedException&, std::int64_t) { TrophySetFail(); }, this);
}

void TrophyRoadItem::TrophySetSuccess() {
    if (TrophyRoadService) {
        // Drops an earlier listener first, so this item has at most one. The new one is added
        // before the load starts, so a load that finishes at once still reaches it.
        StopWaitingForData();
        _dataLoadedToken =
            TrophyRoadService->OnDataLoaded.Add([this](bool) { ItemUnlockSuccess(); }, this);
        TrophyRoadService->LoadTrophyData();
    }
    if (BaseSceneControllerService && BaseSceneControllerService->Analytics)
        BaseSceneControllerService->Analytics->OnTrophyUnlockSuccessEvent(
            _trophyItemData.requiredFame, _trophyItemData.name);
}

void TrophyRoadItem::TrophySetFail() {
    if (BaseSceneControllerService && BaseSceneControllerService->Analytics)
        BaseSceneControllerService->Analytics->OnTrophyUnlockFailedEvent(
            _trophyItemData.requiredFame, _trophyItemData.name);
    ItemUnlockFailed();
}

void TrophyRoadItem::ItemUnlockFailed() {
    ShowGeneralFailedPopup("The trophy could not be claimed. Please try again.");
    SetAsUnlockable();
}

// Removes its own listener first, so later trophy reloads started elsewhere do not request the
// profile again.
void TrophyRoadItem::ItemUnlockSuccess() {
    StopWaitingForData();
    if (BaseSceneControllerService && BaseSceneControllerService->TrophyRoadController)
        BaseSceneControllerService->TrophyRoadController->FetchUserData();
}

// A token of 0 means that no listener is registered, which makes repeated calls harmless.
void TrophyRoadItem::StopWaitingForData() {
    if (TrophyRoadService && _dataLoadedToken)
        TrophyRoadService->OnDataLoaded.Remove(_dataLoadedToken);
    _dataLoadedToken = 0;
}

// The listener captures this and must not outlive the item if it is destroyed during a reload.
void TrophyRoadItem::OnDestroy() {
    StopWaitingForData();
}

}  // namespace Glimmets::PvPBase::TrophyRoad
