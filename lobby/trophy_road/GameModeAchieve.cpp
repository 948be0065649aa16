/*
 * Uses the trophy's code twice: as text it finds the mode's model, and as a number it finds the
 * mode's catalogue entry for the panel description.
 */
#include "lobby/trophy_road/GameModeAchieve.h"

#include "engine/Log.h"
#include "lobby/trophy_road/TrophyCode.h"
#include "online/catalogue/GlimmetDataService.h"

namespace Glimmets::PvPBase::TrophyRoad {

void GameModeAchieve::CreateModel() {
    engine::Log::Info("Creating mode unlock trophy: " + TrophyItemData().code);
    if (_allItems)
        PlaceModel(_allItems->GetGameModeModel(TrophyItemData().code));
}

TrophyUnlockPanelItem GameModeAchieve::PanelItem() const {
    std::string description;
    // A code that is no number, an absent catalogue or an unknown mode leaves the description
    // empty; the panel item is still built.
    if (const auto mode = CodeNumber(TrophyItemData().code); mode && GlimmetDataService)
        if (const auto data = GlimmetDataService->GetGameModeData(*mode))
            description = data->Description;
    return ModelPanelItem(_allItems ? _allItems->GetGameModeModel(TrophyItemData().code) : nullptr,
                          description);
}

}  // namespace Glimmets::PvPBase::TrophyRoad
