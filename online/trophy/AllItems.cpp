/*
 * Picks a trophy's display model by its type, either one fixed model or the first match by code in
 * that type's list; results point into the AllItems object, so they last only while it lives and
 * the list is unchanged.
 */
#include "online/trophy/AllItems.h"

#include <algorithm>

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

const ItemModelEntry* FirstWithCode(const std::vector<ItemModelEntry>& models,
                                    const std::string& code) {
    // A linear search with exact, case-sensitive comparison; of two entries with the same code the
    // earlier one wins.
    auto it = std::find_if(models.begin(), models.end(),
                           [&](const ItemModelEntry& model) { return model.Code == code; });
    return it == models.end() ? nullptr : &*it;
}

// Turns an absent model into null and otherwise points at the value inside the optional, without
// copying it.
const ItemModelEntry* OrNull(const std::optional<ItemModelEntry>& model) {
    return model ? &*model : nullptr;
}

}  // namespace

const ItemModelEntry* AllItems::GetModel(ItemType itemType, const std::string& code) const {
    switch (itemType) {
        case ItemType::SampleCurrency:
            return GetCurrencyModel(code);
        case ItemType::GlimmetEvolution:
            return GetGlimmetEvolutionModel(code);
        // Daily, weekly and seasonal quests share one list, so their codes must differ from one
        // another to get different models.
        case ItemType::DailyQuestAchieve:
        case ItemType::WeeklyQuestAchieve:
        case ItemType::SeasonalQuestAchieve:
            return GetQuestModel(code);
        case ItemType::DnaCurrencyAchieve:
            return OrNull(DnaModel);
        case ItemType::CoinCurrencyAchieve:
            return OrNull(CoinModel);
        case ItemType::GemCurrencyAchieve:
            return OrNull(GemModel);
        // A type added to ItemType without its own case is looked up here.
        default:
            return GetGameModeModel(code);
    }
}

const ItemModelEntry* AllItems::GetGameModeModel(const std::string& code) const {
    return FirstWithCode(GameModeItemModels, code);
}

const ItemModelEntry* AllItems::GetCurrencyModel(const std::string& code) const {
    return FirstWithCode(CurrencyModels, code);
}

const ItemModelEntry* AllItems::GetGlimmetEvolutionModel(const std::string& code) const {
    return FirstWithCode(GlimmetEvolutionModels, code);
}

const ItemModelEntry* AllItems::GetQuestModel(const std::string& code) const {
    return FirstWithCode(QuestModels, code);
}

}  // namespace Glimmets::PvPBase::TrophyRoad
