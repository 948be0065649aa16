/*
 * Replaces the profile wait of the base with a wait for a quest load, so OnProfileRefreshed is not
 * run for these trophies. WaitForData listens, starts the load, and the callback ends the wait and
 * enables the continue button.
 */
#include "lobby/trophy_road/QuestAchieveItem.h"

#include "foundation/services/FindService.h"
#include "online/quest/QuestService.h"

namespace Glimmets::PvPBase::TrophyRoad {

void QuestAchieveItem::CreateModel() {
    if (_allItems)
        PlaceModel(_allItems->GetQuestModel(TrophyItemData().code));
}

TrophyUnlockPanelItem QuestAchieveItem::PanelItem() const {
    const ItemModelEntry* entry =
        _allItems ? _allItems->GetQuestModel(TrophyItemData().code) : nullptr;
    return {ModelTemplate(entry), Title(), "Complete to gain rewards"};
}

void QuestAchieveItem::WaitForData() {
    StopListening();
    _questService = FindService<QuestService>();
    if (!_questService) {
        // With no service there is no load to wait for, so the button is enabled at once.
        DataArrived();
        return;
    }
    _questsToken = _questService->OnQuestsLoaded.Add(
        [this] {
            StopListening();
            DataArrived();
        },
        this);
    // Called after the listener is added, so a load that ends immediately is still noticed.
    _questService->LoadQuestData();
}

void QuestAchieveItem::StopListening() {
    if (_questService && _questsToken)
        _questService->OnQuestsLoaded.Remove(_questsToken);
    _questsToken = 0;
}

void QuestAchieveItem::OnDestroy() {
    // Removes the quest listener only; the base call then ends its own profile listener.
    StopListening();
    PanelTrophyItem::OnDestroy();
}

}  // namespace Glimmets::PvPBase::TrophyRoad
