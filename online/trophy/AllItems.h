#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/protocol/Json.h"
#include "online/protocol/TrophyRecords.h"

namespace Glimmets::PvPBase::TrophyRoad {

// One display model of the trophy road: the trophy code it is chosen by and the sprite that
// buttons and bars show for it.
struct ItemModelEntry {
    std::string Code;
    std::string ItemSprite;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Code", &ItemModelEntry::Code),
                               Json::F("ItemSprite", &ItemModelEntry::ItemSprite));
    }
};

// The trophy road's display models (a content asset): chosen by a trophy's type and code. A
// look-up that finds nothing gives null.
struct AllItems {
    std::vector<ItemModelEntry> GameModeItemModels;
    std::vector<ItemModelEntry> CurrencyModels;
    std::vector<ItemModelEntry> GlimmetEvolutionModels;
    std::vector<ItemModelEntry> QuestModels;
    std::optional<ItemModelEntry> CoinModel;
    std::optional<ItemModelEntry> DnaModel;
    std::optional<ItemModelEntry> GemModel;

    // The model of a trophy: the coin, DNA and gem trophies have one model each whatever their
    // code; currency, evolution and quest trophies look in their own list; every other type in
    // the game-mode list.
    const ItemModelEntry* GetModel(ItemType itemType, const std::string& code) const;
    // The first model of that list with exactly this code.
    const ItemModelEntry* GetGameModeModel(const std::string& code) const;
    const ItemModelEntry* GetCurrencyModel(const std::string& code) const;
    const ItemModelEntry* GetGlimmetEvolutionModel(const std::string& code) const;
    const ItemModelEntry* GetQuestModel(const std::string& code) const;

    static constexpr auto Fields() {
        using A = AllItems;
        return std::make_tuple(
            Json::F("GameModeItemModels", &A::GameModeItemModels),
            Json::F("CurrencyModels", &A::CurrencyModels),
            Json::F("GlimmetEvolutionModels", &A::GlimmetEvolutionModels),
            Json::F("QuestModels", &A::QuestModels), Json::F("CoinModel", &A::CoinModel),
            Json::F("DnaModel", &A::DnaModel), Json::F("GemModel", &A::GemModel));
    }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
